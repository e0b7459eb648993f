/*
 * Implements the version subcommand. Its only option, --site, is stored in a local string, and
 * EjecutarVersion asks ComprobarVersion about that site, or about the saved web address when none
 * was given. A failed check prints its state text and exits with 1. A completed check prints
 * either the state and the news, or one JSON object.
 */
#include "cli/ComandoVersion.h"

#include <QJsonObject>

#include "core/DireccionWeb.h"
#include "ui/ComprobarVersion.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

// The setter writes into `sitio` by reference, so the table is only valid while that string lives.
TablaOpciones TablaVersion(QString& sitio) {
    return {
        {u"--site"_s,
         u"URL"_s,
         {"ComandoVersion",
          QT_TRANSLATE_NOOP("ComandoVersion",
                            "el sitio web al que preguntar (por defecto la dirección guardada)")},
         Guardar(sitio)}};
}

int EjecutarVersion(const QStringList& args, Contexto& c) {
    QString sitio;
    if (const auto fin = Leer(args, TablaVersion(sitio), c)) return *fin;
    const ResultadoVersion r =
        ComprobarVersion(sitio.isEmpty() ? DireccionWeb() : sitio, c.idioma());
    if (!r.Hecha()) {
        c.Mensaje(r.estado);  // the program's failure text, with its number
        return kSalidaFallo;
    }
    if (c.comunes.json) {
        c.Json({
            {u"current"_s, QString::fromUtf16(kVersionPrograma)},
            {u"latest"_s, r.ultima},
            {u"newer"_s, r.resultado == Comprobacion::VersionNueva},
            {u"news"_s, ConLF(r.novedades)},
            {u"state"_s, r.estado},
        });
    } else {
        c.out << r.estado << '\n';
        // The news are printed only when there are any, after a blank line that separates them
        // from the state, with their CR LF ends turned into LF.
        if (!r.novedades.isEmpty()) c.out << '\n' << ConLF(r.novedades) << '\n';
    }
    return kSalidaBien;
}

}  // namespace

Subcomando SubcomandoVersion() {
    return {u"version"_s,
            {},
            {},
            {"ComandoVersion",
             QT_TRANSLATE_NOOP("ComandoVersion",
                               "comprobar si hay una versión más nueva del programa")},
            {"ComandoVersion",
             QT_TRANSLATE_NOOP(
                 "ComandoVersion",
                 "Pide al sitio web (--site, o la dirección web guardada por el programa) su "
                 "fichero xml/kestrovaversion.xml y dice si existe una versión más nueva que "
                 "la del programa, con las novedades. Sale con 1 cuando la comprobación falla "
                 "(el motivo en stderr).")},
            [] {
                // Static so the reference held by the table outlives the lambda.
                static QString sitio;
                return TablaVersion(sitio);
            },
            EjecutarVersion};
}

}  // namespace zorvandia::cli
