#include "cli/ComandoCheck.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include "cli/ComandoCalc.h"
#include "cli/ComandoCheckOpciones.h"
#include "core/Formatos.h"
#include "tools/Escrutar.h"
#include "tools/EscrutarCombinacion.h"
#include "tools/Historial.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

QString AyudaCheck() {
    return uR"AYUDA(usage: zorvandia-cli check --bets FILE (--winning "N,N,N,N,N+S,S" | --draws FILE)
                          [--lang es|en] [--json]

Scores the bets of FILE (an ASCII bet file with stars, any accepted line
format) as the checker does.
  --winning "1,2,3,4,5+6,7"  the winning combination: exactly five different
                   numbers 1..50 and two different stars 1..11; prints the
                   summary of prizes. "none" means nothing marked (every bet
                   scores 0 + 0); anything else is refused (exit 2).
  --draws FILE     a file of past draws, one a line "date,n1,..,n5,s1,s2"
                   (commas or semicolons, stars 1..12, an optional header
                   line); prints the totals of every category over all draws,
                   the draws with a prize and the best prize reached.
  --lang es|en     language of the texts and messages (default es)
  --json           one JSON object on stdout
Exit codes: 0 done, 2 input refused, 1 internal failure.
)AYUDA"_s;
}

namespace {

QJsonObject Categorias(const std::array<int64_t, kCategorias>& cuentas) {
    QJsonObject j;
    for (int i = 0; i < kCategorias; ++i)
        j[NombreCategoria(i)] = static_cast<qint64>(cuentas[static_cast<size_t>(i)]);
    return j;
}

QJsonArray Valores(const auto& valores) {
    QJsonArray a;
    for (const uint8_t v : valores) a.append(v);
    return a;
}

int Escrutinio(const std::vector<uint8_t>& apuestas, const OpcionesHerramienta& o, QTextStream& out,
               QTextStream& err) {
    std::array<uint8_t, 7> ganadora{};
    const QString fallo = LeerGanadoraEscrita(o.valores.value(u"--winning"_s), o.idioma, ganadora);
    if (!fallo.isEmpty()) {
        err << "zorvandia-cli check: bad value for --winning: " << fallo << Qt::endl;
        return kSalidaRechazo;
    }
    const zorvandia::Escrutinio r = Escrutar(apuestas, ganadora);
    const auto n = static_cast<int32_t>(apuestas.size() / 7);
    if (!o.json) {
        out << FinesDeLineaLF(TextoResumenPremios(n, r.contadores, o.idioma, QLocale::system()))
            << '\n';
        return kSalidaBien;
    }
    std::array<int64_t, kCategorias> cuentas{};
    std::copy(r.contadores.begin(), r.contadores.end(), cuentas.begin());
    const QJsonObject j{{u"bets"_s, n},
                        {u"slips"_s, NumeroBoletos(n)},
                        {u"price"_s, static_cast<double>(n) * kPrecioApuesta},
                        {u"categories"_s, Categorias(cuentas)}};
    SacarJson(out, j);
    return kSalidaBien;
}

int Retrospectiva(const std::vector<uint8_t>& apuestas, const OpcionesHerramienta& o,
                  QTextStream& out, QTextStream& err) {
    const LecturaSorteos lectura = LeerSorteos(o.valores.value(u"--draws"_s), o.idioma);
    if (!lectura.error.isEmpty()) {
        err << "zorvandia-cli check: " << lectura.error << Qt::endl;
        return kSalidaRechazo;
    }
    const ResultadoHistorial r = Historial(apuestas, lectura.sorteos);
    if (!o.json) {
        out << FinesDeLineaLF(TextoHistorial(r, lectura.sorteos, o.idioma)) << '\n';
        return kSalidaBien;
    }
    QJsonArray mejores;
    for (const int32_t d : r.sorteosMejores) {
        const Sorteo& s = lectura.sorteos[static_cast<size_t>(d)];
        mejores.append(QJsonObject{{u"date"_s, s.fecha},
                                   {u"numbers"_s, Valores(s.numeros)},
                                   {u"stars"_s, Valores(s.estrellas)}});
    }
    const QJsonValue categoria =
        r.mejorCategoria < 0 ? QJsonValue() : QJsonValue(NombreCategoria(r.mejorCategoria));
    const QJsonObject j{
        {u"draws"_s, r.sorteos},
        {u"categories"_s, Categorias(r.totales)},
        {u"draws_with_prize"_s, r.sorteosConPremio},
        {u"best"_s, QJsonObject{{u"category"_s, categoria}, {u"draws"_s, mejores}}}};
    SacarJson(out, j);
    return kSalidaBien;
}

}  // namespace

int EjecutarCheck(const QStringList& args, QTextStream& out, QTextStream& err) {
    OpcionesHerramienta o;
    QString error = LeerOpcionesHerramienta(args, {u"--bets"_s, u"--winning"_s, u"--draws"_s}, o);
    if (o.ayuda && error.isEmpty()) {
        out << AyudaCheck();
        return kSalidaBien;
    }
    const bool ganadora = o.valores.contains(u"--winning"_s);
    if (error.isEmpty() && !o.valores.contains(u"--bets"_s)) error = u"--bets FILE is required"_s;
    if (error.isEmpty() && ganadora == o.valores.contains(u"--draws"_s))
        error = u"give either --winning or --draws"_s;
    if (!error.isEmpty()) {
        err << "zorvandia-cli check: " << error << Qt::endl;
        return kSalidaRechazo;
    }
    PlataformaGrabadora plataforma;
    MensajesAError(plataforma, err);
    std::vector<uint8_t> apuestas;
    if (LeerApuestasConEstrellas(o.valores[u"--bets"_s], apuestas, o.idioma, plataforma) == 0)
        return kSalidaRechazo;
    return ganadora ? Escrutinio(apuestas, o, out, err) : Retrospectiva(apuestas, o, out, err);
}

}  // namespace zorvandia::cli
