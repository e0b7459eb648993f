// The options shared by the tool subcommands (check, analyze, generate):
// --lang es|en, --json, --help, and each command's own options that take a
// value. Also the reading of a bet file with stars, as the checker imports it.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdint>
#include <vector>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"

namespace zorvandia::cli {

struct OpcionesHerramienta {
    QMap<QString, QString> valores;  // option -> value, for the options that take one
    int16_t idioma = kEspanol;
    bool json = false;
    bool ayuda = false;
};

// Reads the arguments; `conValor` names the options that take a value. Returns
// an error text, empty on success.
QString LeerOpcionesHerramienta(const QStringList& args, const QStringList& conValor,
                                OpcionesHerramienta& opciones);

// A platform whose messages go to `err` as they come.
void MensajesAError(PlataformaGrabadora& plataforma, QTextStream& err);

// Reads a bet file with stars (7 bytes a bet) as the checker's import does;
// the import shows its own messages. Returns the number of bets, 0 on failure.
int32_t LeerApuestasConEstrellas(const QString& ruta, std::vector<uint8_t>& apuestas,
                                 int16_t idioma, PlataformaGrabadora& plataforma);

// Text of a program's output with the command line's LF line ends.
QString FinesDeLineaLF(QString texto);

}  // namespace zorvandia::cli
