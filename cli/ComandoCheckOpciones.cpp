/*
 * Provides the argument reading and the helpers shared by the tool subcommands.
 * LeerOpcionesHerramienta walks the arguments once, sets the flags and stores values for the
 * options the caller names. The other functions send a platform's messages to an error stream,
 * import a bet file with stars the checker's way, and turn CRLF line ends into LF.
 */
#include "cli/ComandoCheckOpciones.h"

#include "cli/OpcionesCalc.h"
#include "files/ImportarASCII.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

QString LeerOpcionesHerramienta(const QStringList& args, const QStringList& conValor,
                                OpcionesHerramienta& o) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--help"_s || a == u"-h"_s) {
            o.ayuda = true;
        } else if (a == u"--json"_s) {
            o.json = true;
        } else if (a == u"--lang"_s || conValor.contains(a)) {
            // A value is missing when the option is last or the next argument looks like an
            // option. For example, "--bets --json" gives "missing value after --bets".
            if (i + 1 >= args.size() || PareceOpcion(args[i + 1]))
                return u"missing value after "_s + a;
            // `++i` consumes the value, so the loop does not read it again as an option.
            const QString& valor = args[++i];
            if (a != u"--lang"_s) {
                // A repeated option keeps its last value.
                o.valores[a] = valor;
            } else if (!LeerIdioma(valor, o.idioma)) {
                return u"bad value for --lang: "_s + ValorLegible(valor);
            }
        } else {
            // The first unknown argument stops the reading, and the arguments after it are not
            // examined.
            return u"unknown option: "_s + ValorLegible(a);
        }
    }
    return {};
}

void MensajesAError(PlataformaGrabadora& plataforma, QTextStream& err) {
    plataforma.alMostrar = [&err](const QString& texto, Icono) {
        // Qt::endl flushes, so each message appears as soon as it is shown.
        err << FinesDeLineaLF(texto) << Qt::endl;
    };
}

int32_t LeerApuestasConEstrellas(const QString& ruta, std::vector<uint8_t>& apuestas,
                                 int16_t idioma, PlataformaGrabadora& plataforma) {
    ContadoresASCII contadores;
    // `true` asks for stars. The counters are local and their values are dropped after the import.
    return ImportarASCII(ruta, apuestas, true, contadores, idioma, plataforma);
}

QString FinesDeLineaLF(QString texto) {
    // Only CRLF pairs are replaced; a lone CR is left as it is.
    return texto.replace(u"\r\n"_s, u"\n"_s);
}

}  // namespace zorvandia::cli
