// The option table every subcommand is read through: each option's name,
// whether a value follows it, how the value is read and checked, and its help
// line. The common options (--help, --json, --lang, --quiet, --threads) are
// added to every table. The help text, the man page and the bash completion
// are made from the same tables.
#pragma once

#include <QString>
#include <QStringList>
#include <bitset>
#include <cstdint>
#include <functional>
#include <vector>

#include "cli/Contexto.h"
#include "core/Idioma.h"
#include "core/Juego.h"

namespace zorvandia::cli {

// A help text: its Spanish, marked for the translation where it is written
// with QT_TRANSLATE_NOOP("<contexto>", "…") (the file's base name), read in a
// language through the translation system. A %1 in it takes `argumento`.
struct Traducible {
    const char* contexto = nullptr;
    const char* es = nullptr;
    QString argumento = {};
    QString En(Idioma idioma) const;
};

// What completes the value of an option in the shell.
enum class Completar { Nada, Fichero, Lista };

struct Opcion {
    QString nombre;    // "--numbers"
    QString valor;     // the value's name in the help ("LIST"); empty for a flag
    Traducible ayuda;  // one help line
    // Takes the option with its value (empty for a flag): empty when taken,
    // otherwise why the value is refused, in `idioma`, without the option's name.
    std::function<QString(const QString& valor, Idioma idioma)> aplicar;
    bool admiteVacio = false;  // "" is a meaningful value (otherwise refused)
    Completar completar = Completar::Nada;
    QStringList valores = {};  // the closed set of values, for the completion
    bool conValor() const { return !valor.isEmpty(); }
};
using TablaOpciones = std::vector<Opcion>;

// An argument that reads as an option ("--json", "-h") is never taken as the
// value of the option before it: "--out --json" is a missing value.
bool PareceOpcion(const QString& valor);

// Parses "1-10,15,20" into marks of 1..maximo: empty when read, otherwise why
// not ("60 is outside 1..50").
QString LeerLista(const QString& texto, int maximo, std::bitset<64>& marcas, Idioma idioma);

// A whole number in minimo..maximo: empty when read, otherwise why not.
QString LeerEntero(const QString& texto, long long minimo, long long maximo, long long& valor,
                   Idioma idioma);

// The common options, bound to `comunes`; --threads sets the process's
// worker threads.
TablaOpciones OpcionesComunes(Comunes& comunes);

// Reads the arguments in order against the table (an option given later
// overrides an earlier one). Empty on success, otherwise the error text in
// `idioma`: an unknown option, a missing value, a refused value.
QString LeerOpciones(const QStringList& args, const TablaOpciones& tabla, Idioma idioma);

// An option naming a file (completed as a file name), kept in `destino`.
Opcion Fichero(const QString& nombre, QString& destino, const Traducible& ayuda,
               const QString& valor = QStringLiteral("FILE"));
// --out FILE of the commands that list bets on stdout otherwise.
Opcion SalidaApuestas(QString& destino);

// Makers of Opcion::aplicar.
std::function<QString(const QString&, Idioma)> Bandera(bool& destino, bool valor = true);
std::function<QString(const QString&, Idioma)> Guardar(QString& destino);
template <typename T>
std::function<QString(const QString&, Idioma)> Entero(T& destino, long long minimo,
                                                      long long maximo) {
    return [&destino, minimo, maximo](const QString& v, Idioma idioma) {
        long long n = 0;
        QString error = LeerEntero(v, minimo, maximo, n, idioma);
        if (error.isEmpty()) destino = static_cast<T>(n);
        return error;
    };
}

// A list "1-10,15" into the marks of 1..N (of the game's stars for star marks).
template <size_t N>
std::function<QString(const QString&, Idioma)> Marcas(std::bitset<N>& destino) {
    return [&destino](const QString& v, Idioma idioma) {
        std::bitset<64> marcas;
        QString error = LeerLista(v, UltimaMarca(destino), marcas, idioma);
        for (size_t i = 0; i < N; ++i) destino[i] = marcas[i];
        return error;
    };
}

// "is not valid: VALUE" in the language, the value made readable.
QString ValorNoValido(const QString& valor, Idioma idioma);

}  // namespace zorvandia::cli
