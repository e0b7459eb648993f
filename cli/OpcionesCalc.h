// Options of `zorvandia-cli calc`, read in order from the command line, so
// that an option given later overrides what an earlier one set.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include <QTextStream>
#include <functional>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "engine/Calculo.h"

namespace zorvandia::cli {

struct OpcionesCalc {
    EntradaCalculo entrada;  // marks, origin, reduction options, star mode
    std::optional<long long> maxCiclos;
    std::optional<double> segundos;
    QString salida;                   // --out FILE
    std::optional<double> optimizar;  // --optimize SECONDS
    uint32_t semilla = 1234;          // --seed X, of the optimizer
    int16_t idioma = kEspanol;
    bool json = false;
    bool ayuda = false;
};

// Everything one run of the command works on: the program state, the options
// and the recording platform whose messages go to stderr.
struct SesionCalc {
    Estado estado;
    OpcionesCalc opciones;
    PlataformaGrabadora plataforma;
};

// Parses "1-10,15,20" into marks of 1..maximo; false on any bad piece.
bool LeerLista(const QString& texto, int maximo, std::bitset<64>& marcas);

// "es" or "en" into the language; false for anything else.
bool LeerIdioma(const QString& valor, int16_t& idioma);

// A whole number in minimo..maximo; false for anything else.
bool LeerEntero(const QString& texto, long long minimo, long long maximo, long long& valor);

// An argument that reads as an option ("--json", "-h") is never taken as the
// value of the option before it: "--out --json" is a missing value.
bool PareceOpcion(const QString& valor);

// Reads options this parser does not know (for example the setting files):
// returns the number of arguments consumed, 0 when it does not know the option
// either, -1 on a refused input with `error` set.
using LectorExtra =
    std::function<int(const QStringList& args, int i, SesionCalc& sesion, QString& error)>;

// Parses the arguments after "calc" into the session. Returns an error text,
// empty on success.
QString LeerOpcionesCalc(const QStringList& args, SesionCalc& sesion,
                         const LectorExtra& extra = {});

// Reads --optimize SECONDS or --seed X at args[i]: the arguments consumed,
// 0 when args[i] is neither, -1 with `error` set on a bad value.
int LeerOpcionOptimizar(const QStringList& args, int i, OpcionesCalc& opciones, QString& error);

QString AyudaCalc();

}  // namespace zorvandia::cli
