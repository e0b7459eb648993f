#include "cli/ComandoVersion.h"

#include <QJsonObject>

#include "cli/ComandoCalc.h"
#include "core/Mensajes.h"
#include "ui/ComprobarVersion.h"
#include "ui/Enlaces.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

struct OpcionesVersion {
    QString sitio;
    int16_t idioma = kEspanol;
    bool json = false;
    bool ayuda = false;
};

// Reads the options; returns an error text, empty on success.
QString LeerOpciones(const QStringList& args, OpcionesVersion& o) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hayValor = i + 1 < args.size();
        if (a == u"--help"_s || a == u"-h"_s) {
            o.ayuda = true;
        } else if (a == u"--json"_s) {
            o.json = true;
        } else if (a == u"--site"_s || a == u"--lang"_s) {
            if (!hayValor) return u"missing value after "_s + a;
            const QString valor = args[++i];
            if (a == u"--site"_s) {
                o.sitio = valor;
            } else if (!LeerIdioma(valor, o.idioma)) {
                return u"bad value for --lang: "_s + valor;
            }
        } else {
            return u"unknown option: "_s + a;
        }
    }
    return {};
}

QString ConSaltosLF(QString texto) {
    return texto.replace(u"\r\n"_s, u"\n"_s);
}

}  // namespace

QString AyudaVersion() {
    return u"usage: zorvandia-cli version [--site URL] [--lang es|en] [--json]\n\n"
           u"Asks the web site (--site, or the program's web address setting) for its\n"
           u"file xml/kestrovaversion.xml and says whether a newer version than "_s +
           QString::fromUtf16(kVersionPrograma) +
           u"\n"
           u"exists, with the news. Exit 0 when the check ran, 1 when it failed\n"
           u"(the reason and its number on stderr).\n\n"
           u"  --site URL     the web site to ask (http:// or https://)\n"
           u"  --lang es|en   language of the state text\n"
           u"  --json         one object: current, latest, newer, news, state\n"_s;
}

int EjecutarVersion(const QStringList& args, QTextStream& out, QTextStream& err) {
    OpcionesVersion o;
    if (const QString error = LeerOpciones(args, o); !error.isEmpty()) {
        err << "zorvandia-cli version: " << error << '\n' << AyudaVersion();
        return kSalidaRechazo;
    }
    if (o.ayuda) {
        out << AyudaVersion();
        return kSalidaBien;
    }
    const QString sitio = o.sitio.isEmpty() ? DireccionWeb() : o.sitio;
    const ResultadoVersion r = ComprobarVersion(sitio, o.idioma);
    if (!r.Hecha()) {
        err << r.estado << Qt::endl;
        return kSalidaFallo;
    }
    if (o.json) {
        const QJsonObject j{
            {u"current"_s, QString::fromUtf16(kVersionPrograma)},
            {u"latest"_s, r.ultima},
            {u"newer"_s, r.resultado == Comprobacion::VersionNueva},
            {u"news"_s, ConSaltosLF(r.novedades)},
            {u"state"_s, r.estado},
        };
        SacarJson(out, j);
    } else {
        out << r.estado << '\n';
        if (!r.novedades.isEmpty()) out << '\n' << ConSaltosLF(r.novedades) << '\n';
    }
    return kSalidaBien;
}

}  // namespace zorvandia::cli
