#include "cli/ComandoAnalyze.h"

#include <QJsonObject>
#include <QLocale>

#include "cli/ComandoCalc.h"
#include "cli/ComandoCheckOpciones.h"
#include "core/Formatos.h"
#include "tools/Analisis.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

QString AyudaAnalyze() {
    return uR"AYUDA(usage: zorvandia-cli analyze --bets FILE [--lang es|en] [--json]

Counts how many bets of FILE (an ASCII bet file with stars) hold each number
and each star, with the percentage of the bets, then the same sorted from the
most to the least frequent, and the 55 pairs of stars with their counts.
  --lang es|en     language of the texts and messages (default es)
  --json           one JSON object: bets, numbers, stars, pairs
Exit codes: 0 done, 2 input refused, 1 internal failure.
)AYUDA"_s;
}

namespace {

QJsonObject Cuentas(const int32_t* cuentas, int n) {
    QJsonObject j;
    for (int i = 0; i < n; ++i) j[QString::number(i + 1)] = cuentas[i];
    return j;
}

}  // namespace

int EjecutarAnalyze(const QStringList& args, QTextStream& out, QTextStream& err) {
    OpcionesHerramienta o;
    QString error = LeerOpcionesHerramienta(args, {u"--bets"_s}, o);
    if (o.ayuda && error.isEmpty()) {
        out << AyudaAnalyze();
        return kSalidaBien;
    }
    if (error.isEmpty() && !o.valores.contains(u"--bets"_s)) error = u"--bets FILE is required"_s;
    if (!error.isEmpty()) {
        err << "zorvandia-cli analyze: " << error << Qt::endl;
        return kSalidaRechazo;
    }
    PlataformaGrabadora plataforma;
    MensajesAError(plataforma, err);
    std::vector<uint8_t> apuestas;
    const int32_t n =
        LeerApuestasConEstrellas(o.valores[u"--bets"_s], apuestas, o.idioma, plataforma);
    if (n == 0) return kSalidaRechazo;
    const Frecuencias f = ContarFrecuencias(apuestas, n);
    if (!o.json) {
        out << FinesDeLineaLF(TextoAnalisis(f, o.idioma, QLocale::system())) << '\n';
        return kSalidaBien;
    }
    QJsonObject parejas;
    for (int p = 0; p < kParejasEstrellas; ++p) {
        const auto [a, b] = ParejaEstrellas(p);
        parejas[DosCifras(a) + u'-' + DosCifras(b)] = f.parejas[static_cast<size_t>(p)];
    }
    const QJsonObject j{{u"bets"_s, n},
                        {u"numbers"_s, Cuentas(f.numeros.data(), 50)},
                        {u"stars"_s, Cuentas(f.estrellas.data(), 11)},
                        {u"pairs"_s, parejas}};
    SacarJson(out, j);
    return kSalidaBien;
}

}  // namespace zorvandia::cli
