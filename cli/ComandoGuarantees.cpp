#include "cli/ComandoGuarantees.h"

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

#include "cli/ComandoCalc.h"
#include "cli/OpcionesCalc.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "files/DesdeFichero.h"
#include "files/ImportarASCII.h"
#include "files/ListadoApuestas.h"
#include "tools/GarantiasAcciones.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

QString AyudaGarantias() {
    return u"usage: zorvandia-cli guarantees --bets FINAL (--numbers LIST [--level 0..5] | "
           u"--reference FILE)\n"
           u"                               [--holes FILE [--below B]] [--lang es|en] [--json]\n\n"
           u"For every case of the reference set, the most numbers any bet of the final system\n"
           u"shares with it, and how many final bets share each number of them.\n\n"
           u"  --bets FILE       the final system, a bet file (only the numbers count)\n"
           u"  --numbers LIST    reference: every combination of these numbers (\"1-10,15\")\n"
           u"  --level K         numbers per case of --numbers: 1..5, 0 = all (as 5); default 5\n"
           u"  --reference FILE  reference: the bets of a file, read as an imported system\n"
           u"  --holes FILE      write the cases whose best result is below B as bet lines\n"
           u"  --below B         0..6, default the level (5 for level 0); 6 writes every case\n"
           u"  --lang es|en      language of the summary and the messages\n"
           u"  --json            one JSON object on stdout instead of the summary\n"_s;
}

namespace {

struct OpcionesGarantias {
    QString bets, reference, holes;
    std::optional<std::bitset<64>> numeros;
    std::optional<int> nivel, debajoDe;
    int16_t idioma = kEspanol;
    bool json = false, ayuda = false;
};

// The options that take a value.
const QStringList kConValor{u"--bets"_s,  u"--reference"_s, u"--holes"_s, u"--numbers"_s,
                            u"--level"_s, u"--below"_s,     u"--lang"_s};

bool LeerEnteroEn(const QString& texto, int minimo, int maximo, std::optional<int>& valor) {
    long long v = 0;
    if (!LeerEntero(texto, minimo, maximo, v)) return false;
    valor = static_cast<int>(v);
    return true;
}

// Parses the options; returns the reason of a refusal, empty on success.
QString LeerOpciones(const QStringList& args, OpcionesGarantias& o) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--help"_s || a == u"-h"_s) {
            o.ayuda = true;
            continue;
        }
        if (a == u"--json"_s) {
            o.json = true;
            continue;
        }
        if (i + 1 >= args.size() || PareceOpcion(args[i + 1])) {
            if (kConValor.contains(a)) return u"missing value after "_s + a;
            return u"unknown option: "_s + ValorLegible(a);
        }
        const QString valor = args[++i];
        bool bien = true;
        if (a == u"--bets"_s) {
            o.bets = valor;
        } else if (a == u"--reference"_s) {
            o.reference = valor;
        } else if (a == u"--holes"_s) {
            o.holes = valor;
        } else if (a == u"--numbers"_s) {
            std::bitset<64> marcas;
            bien = LeerLista(valor, kMaxNumeros, marcas);
            o.numeros = marcas;
        } else if (a == u"--level"_s) {
            bien = LeerEnteroEn(valor, 0, kMaxAciertos, o.nivel);
        } else if (a == u"--below"_s) {
            bien = LeerEnteroEn(valor, 0, kTodosLosCasos, o.debajoDe);
        } else if (a == u"--lang"_s) {
            bien = LeerIdioma(valor, o.idioma);
        } else {
            return u"unknown option: "_s + ValorLegible(a);
        }
        if (!bien) return u"bad value for "_s + a + u": "_s + ValorLegible(valor);
    }
    if (o.ayuda) return {};
    if (o.bets.isEmpty()) return u"--bets FILE is required"_s;
    if (o.numeros.has_value() == !o.reference.isEmpty())
        return u"give either --numbers LIST or --reference FILE"_s;
    if (o.nivel && !o.numeros) return u"--level applies to --numbers only"_s;
    if (o.debajoDe && o.holes.isEmpty()) return u"--below applies to --holes only"_s;
    return {};
}

QJsonObject Json(const ResultadoGarantias& r, int nivel) {
    const auto visibles = FilasVisibles(nivel);
    QJsonArray filas;
    for (int b = kMaxAciertos; b >= 0; --b) {
        if (!visibles[b]) continue;
        QJsonObject fila{
            {u"best"_s, b}, {u"cases"_s, r.contadores[b]}, {u"percent"_s, r.porcentajes[b]}};
        if (r.contadores[b] > 0) {
            QJsonArray celdas;
            for (int j = b; j >= 0; --j)
                celdas.append(QJsonObject{
                    {u"hits"_s, j}, {u"min"_s, r.minimos[b][j]}, {u"max"_s, r.maximos[b][j]}});
            fila.insert(u"cells"_s, celdas);
        }
        filas.append(fila);
    }
    return {{u"cases"_s, r.casos}, {u"level"_s, nivel}, {u"rows"_s, filas}};
}

// The reference set into the state: the selected numbers, or the imported
// system of a bet file. False when the file gives no bet.
bool PrepararReferencia(const OpcionesGarantias& o, Estado& e, PlataformaGrabadora& plataforma) {
    if (o.numeros) {
        for (int i = 0; i < kMaxNumeros; ++i)
            if ((*o.numeros)[i]) e.NumerosBase.push_back(static_cast<uint8_t>(i + 1));
        e.NumNumeros = static_cast<int16_t>(e.NumerosBase.size());
        if (e.NumNumeros >= kAnchoApuesta) return true;
        plataforma.MostrarMensaje(Mensaje(9, e.Idioma), Icono::Aviso);
        return false;
    }
    VistaBase vista;
    ContadoresASCII contadores;
    ObservadorImportacion observador;
    plataforma.respuestas.enqueue(Respuesta::Si);  // the star question
    const ResultadoDesdeFichero r =
        ImportarSistemaPrincipal(o.reference, e, vista, contadores, plataforma, observador);
    plataforma.respuestas.clear();
    return r.importadas > 0;
}

}  // namespace

int EjecutarGarantias(const QStringList& args, QTextStream& out, QTextStream& err) {
    OpcionesGarantias o;
    const QString error = LeerOpciones(args, o);
    if (!error.isEmpty()) {
        err << "zorvandia-cli guarantees: " << error << Qt::endl;
        return kSalidaRechazo;
    }
    if (o.ayuda) {
        out << AyudaGarantias();
        return kSalidaBien;
    }
    Estado e;
    e.Idioma = o.idioma;
    PlataformaGrabadora plataforma;
    plataforma.alMostrar = [&err](const QString& texto, Icono) { err << texto << Qt::endl; };

    std::vector<uint8_t> finales;
    ContadoresASCII contadores;
    if (ImportarASCII(o.bets, finales, false, contadores, e.Idioma, plataforma) == 0) {
        plataforma.MostrarMensaje(Mensaje(2, e.Idioma), Icono::Error);
        return kSalidaRechazo;
    }
    if (!PrepararReferencia(o, e, plataforma)) return kSalidaRechazo;
    const SistemaReferencia sistema =
        o.numeros ? SistemaReferencia::Total : SistemaReferencia::Importado;
    const int nivel = o.nivel.value_or(kMaxAciertos);
    if (!o.holes.isEmpty() && NumerosPorCaso(nivel) < kAnchoApuesta) {
        plataforma.MostrarMensaje(AvisoCasosIncompletos(e.Idioma), Icono::Aviso);
        return kSalidaRechazo;
    }

    ObservadorGarantias observador;
    const ResultadoGarantias r = CalcularGarantias(e, sistema, nivel, finales, observador);
    QJsonObject j = Json(r, nivel);
    if (!o.holes.isEmpty()) {
        bool detenido = false;
        const std::vector<uint8_t> agujeros =
            AgujerosGarantias(e, sistema, nivel, finales,
                              o.debajoDe.value_or(NumerosPorCaso(nivel)), observador, detenido);
        QString motivo;
        if (!GuardarListadoApuestas(o.holes, agujeros, true, motivo)) {
            plataforma.MostrarMensaje(Mensaje(7, e.Idioma) + u" ("_s + motivo + u')', Icono::Error);
            return kSalidaFallo;
        }
        j.insert(u"holes"_s, static_cast<qint64>(agujeros.size() / kAnchoApuestaFinal));
    }
    if (o.json) {
        SacarJson(out, j);
    } else {
        QString resumen = MostrarGarantias(r, nivel, e.Idioma, QLocale::system()).resumen;
        out << resumen.replace(u"\r\n"_s, u"\n"_s) << '\n';
    }
    return kSalidaBien;
}

}  // namespace zorvandia::cli
