/*
 * Produces the guarantees report text and the bets written by the save action. The report lists
 * the view's rows from 5 hits down to 0, with each field padded to a fixed column width. The save
 * checks the results and the case size, asks for a path, and then walks the reference cases
 * against a subset count of the final bets. It keeps the cases whose best result is below the
 * chosen threshold.
 */
#include "tools/GarantiasAcciones.h"

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/CarpetaPrograma.h"
#include "files/GuardarApuestas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Column widths passed to RellenarColumna: the cases count, the percentage label, and each hit
// cell.
constexpr int kAnchoCasos = 10;
constexpr int kAnchoPorcentaje = 20;
constexpr int kAnchoCelda = 14;

QString LineaCabeceraColumnas(Idioma idioma) {
    QString linea = RellenarColumna(En(idioma).translate("GarantiasAcciones", "Apuestas"),
                                    kAnchoCasos, u"D"_s) +
                    u"  "_s +
                    RellenarColumna(En(idioma).translate("GarantiasAcciones", "Porcentajes"),
                                    kAnchoPorcentaje, u"I"_s);
    // Header cells run from kMaxAciertos down to 0 to match the row cells below them.
    for (int j = kMaxAciertos; j >= 0; --j)
        linea +=
            RellenarColumna(En(idioma).translate("GarantiasAcciones", "de ") + QString::number(j),
                            kAnchoCelda, u"D"_s);
    return linea;
}

QString LineaFila(const VistaGarantias& v, int b) {
    QString linea = RellenarColumna(v.apuestas[b], kAnchoCasos, u"D"_s) + u"  "_s +
                    RellenarColumna(v.porcentajes[b], kAnchoPorcentaje, u"I"_s);
    for (int j = kMaxAciertos; j >= 0; --j)
        linea += RellenarColumna(j <= b ? v.celdas[b][j] : QString(), kAnchoCelda, u"D"_s);
    return linea;
}

}  // namespace

QString TextoInformeGarantias(const VistaGarantias& vista, const QString& cabecera, Idioma idioma) {
    QString texto = cabecera + u"\r\n\r\n"_s + LineaCabeceraColumnas(idioma) + u"\r\n"_s;
    // Rows go from most hits down, skipping rows the view hides; every line ends in CR LF.
    for (int b = kMaxAciertos; b >= 0; --b)
        if (vista.visibles[b]) texto += LineaFila(vista, b) + u"\r\n"_s;
    return texto + u"\r\n"_s + vista.resumen;
}

bool VerInformeGarantias(const VistaGarantias& vista, const QString& cabecera, Idioma idioma,
                         Plataforma& plataforma) {
    if (!HayGarantias(vista)) {
        plataforma.MostrarMensaje(Mensaje(Msj::GarantiasNoCalculadas, idioma), Icono::Error);
        return false;
    }
    return MostrarEnEditor(QString::fromUtf16(kFicheroGarantias),
                           TextoInformeGarantias(vista, cabecera, idioma), idioma, plataforma);
}

QStringList OpcionesGuardarGarantias(Idioma idioma) {
    QStringList opciones{En(idioma).translate("GarantiasAcciones", "Todas las apuestas")};
    // List index i is the threshold DebajoDeGuardado returns, so index 2 keeps cases with fewer
    // than 2 hits.
    for (int i = 1; i <= kMaxAciertos; ++i)
        opciones << En(idioma).translate("GarantiasAcciones", "Con menos de %1 aciertos").arg(i);
    return opciones;
}

QString AvisoCasosIncompletos(Idioma idioma) {
    return En(idioma).translate("GarantiasAcciones",
                                "Sólo se pueden guardar como apuestas los casos de 5 números "
                                "(\"si 5 Aciertos\" o \"Todas\")");
}

std::vector<uint8_t> AgujerosGarantias(const Estado& estado, SistemaReferencia sistema, int nivel,
                                       const std::vector<uint8_t>& finales, int debajoDe,
                                       ObservadorGarantias& observador, bool& detenido) {
    std::vector<uint8_t> agujeros;
    CasosGarantias casos(estado, sistema, nivel);
    const ConteoSubconjuntos conteo(finales);
    // A false return from RecorrerGarantias counts as stopped. Each kept case becomes one
    // seven-byte final row: its five numbers, then stars 1 and 2.
    detenido = !RecorrerGarantias(
        casos, conteo, observador,
        [&](const std::array<uint8_t, 5>& caso, int, int mejor, const std::array<int32_t, 6>&) {
            // Example with debajoDe = 3: a case whose best final bet hits 3 or more is skipped,
            // and a case whose best is 2 is written.
            if (mejor >= debajoDe) return;
            agujeros.insert(agujeros.end(), caso.begin(), caso.end());
            agujeros.push_back(1);
            agujeros.push_back(2);
        });
    // A stopped walk discards the partial rows, so an incomplete set is never saved.
    if (detenido) agujeros.clear();
    return agujeros;
}

bool GuardarGarantias(const VistaGarantias& vista, const Estado& estado, SistemaReferencia sistema,
                      int nivel, int debajoDe, DialogosFichero& dialogos, Plataforma& plataforma,
                      ObservadorGarantias& observador) {
    const Idioma idioma = estado.Idioma;
    if (!HayGarantias(vista)) {
        plataforma.MostrarMensaje(Mensaje(Msj::GarantiasNoCalculadas, idioma), Icono::Error);
        return false;
    }
    // Rows always take five numbers from the case, so total-system cases with fewer than five
    // numbers are refused here. The other systems always give five.
    if (sistema == SistemaReferencia::Total && NumerosPorCaso(nivel) < kAnchoApuesta) {
        plataforma.MostrarMensaje(AvisoCasosIncompletos(idioma), Icono::Aviso);
        return false;
    }
    const QString ruta = dialogos.GuardarASCII(
        plataforma, idioma, u"Garantias.txt"_s,
        En(idioma).translate("GarantiasAcciones", "Guardar en modo ASCII(texto) las apuestas"));
    // An empty path means the dialog was cancelled; the possibly long walk runs only after a path
    // is chosen.
    if (ruta.isEmpty()) return false;
    bool detenido = false;
    const std::vector<uint8_t> apuestas = AgujerosGarantias(
        estado, sistema, nivel, estado.ApuestasFinales, debajoDe, observador, detenido);
    return !detenido && GuardarApuestasEn(ruta, apuestas, idioma, plataforma);
}

}  // namespace zorvandia
