/*
 * Thin command-line wrappers: reading hands the path to ImportarASCII with stars on, and writing
 * goes to stdout or to a file depending on whether the path is empty.
 */
#include "cli/ApuestasCli.h"

#include <QFile>

#include "files/ImportarASCII.h"

namespace zorvandia::cli {

int32_t LeerApuestasConEstrellas(const QString& ruta, std::vector<uint8_t>& apuestas, Idioma idioma,
                                 PlataformaCli& plataforma) {
    ContadoresASCII contadores;
    return ImportarASCII(ruta, apuestas, true, contadores, idioma, plataforma);
}

int SacarApuestas(const QString& ruta, const std::vector<uint8_t>& apuestas, bool conEstrellas,
                  Contexto& c, const ProgresoListado& progreso) {
    QString motivo;
    bool escrito = false;
    if (ruta.isEmpty()) {
        // The text stream is flushed first so that its buffered output comes before the listing
        // written to the same stdout.
        c.out.flush();
        QFile salida;
        escrito = salida.open(stdout, QIODevice::WriteOnly) &&
                  EscribirListadoApuestas(salida, apuestas, conEstrellas, FinLinea::LF, progreso);
        motivo = salida.errorString();
    } else {
        escrito =
            GuardarListadoApuestas(ruta, apuestas, conEstrellas, motivo, FinLinea::CRLF, progreso);
    }
    return escrito ? kSalidaBien : c.NoEscrito(ruta, motivo);
}

}  // namespace zorvandia::cli
