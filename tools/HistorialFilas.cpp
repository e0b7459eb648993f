/*
 * Builds the per-draw rows of the back-test together with its summary from one pass of
 * RecorrerHistorial, then turns those rows into table titles, a CSV file and chart bars.
 * HistorialYFilas is the one scoring path; FilasHistorial just keeps its rows.
 * ExportarCsvHistorial chains the save dialog, CsvHistorial and the safe write.
 */
#include "tools/HistorialFilas.h"

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/EscrituraSegura.h"
#include "files/GuardarApuestas.h"
#include "tools/Historial.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// A CSV field: quoted when it holds a separator, a quote or a line break;
// text a spreadsheet would run as a formula is kept as text.
QString CampoCsv(QString campo) {
    // The apostrophe goes in before the quoting test, so the field =A1,B becomes '=A1,B and is
    // then quoted with the apostrophe inside the quotes.
    if (!campo.isEmpty() && QStringView(u"=+-@\t\r").contains(campo.front())) campo.prepend(u'\'');
    if (campo.contains(u',') || campo.contains(u'"') || campo.contains(u'\n') ||
        campo.contains(u'\r'))
        return u'"' + campo.replace(u"\""_s, u"\"\""_s) + u'"';
    return campo;
}

}  // namespace

HistorialConFilas HistorialYFilas(const std::vector<uint8_t>& apuestas, const TablaSorteos& sorteos,
                                  const std::function<void(int32_t)>& progreso) {
    HistorialConFilas h;
    h.resultado.sorteos = static_cast<int32_t>(sorteos.size());
    h.resultado.mejorDeSorteo.reserve(sorteos.size());
    h.filas.reserve(sorteos.size());
    RecorrerHistorial(apuestas, sorteos, [&](size_t d, const CuentaCategorias& cuenta) {
        // The summary is filled by the same AnotarSorteo as Historial uses, so both views agree
        // draw for draw.
        AnotarSorteo(h.resultado, d, cuenta);
        FilaHistorial f{sorteos.Fecha(d), TextoCombinacionSorteo(sorteos[d]),
                        MejorCategoriaPremiada(cuenta), 0};
        // Indices below kCategoriasPremiadas are the prized categories, so their sum is the bets
        // winning anything in this draw; counts of 1, 0 and 3 there give 4.
        for (int k = 0; k < kCategoriasPremiadas; ++k) f.premios += cuenta[static_cast<size_t>(k)];
        h.filas.push_back(std::move(f));
        if (progreso) progreso(static_cast<int32_t>(d + 1));
    });
    return h;
}

std::vector<FilaHistorial> FilasHistorial(const std::vector<uint8_t>& apuestas,
                                          const TablaSorteos& sorteos,
                                          const std::function<void(int32_t)>& progreso) {
    // Runs the whole scoring and drops the summary.
    return HistorialYFilas(apuestas, sorteos, progreso).filas;
}

int MejorCategoriaSorteo(const ContadoresCategorias& contadores) {
    return MejorCategoriaPremiada(contadores);
}

QStringList CabecerasHistorial(Idioma idioma) {
    return {En(idioma).translate("HistorialFilas", "Fecha"),
            En(idioma).translate("HistorialFilas", "Combinación"),
            En(idioma).translate("HistorialFilas", "Mejor premio"),
            En(idioma).translate("HistorialFilas", "Premios")};
}

QString TextoMejorCategoria(int mejor) {
    return mejor < 0 ? QString() : NombreCategoria(mejor);
}

QByteArray CsvHistorial(const std::vector<FilaHistorial>& filas) {
    // The CSV header stays in English whatever the language, unlike the table titles.
    QString t = u"date,combination,best,prizes\r\n"_s;
    for (const FilaHistorial& f : filas)
        t += CampoCsv(f.fecha) + u',' + f.combinacion + u',' + TextoMejorCategoria(f.mejor) + u',' +
             QString::number(f.premios) + u"\r\n"_s;
    return t.toUtf8();
}

bool GuardarCsvHistorial(const QString& ruta, const std::vector<FilaHistorial>& filas,
                         QString& error) {
    const QByteArray datos = CsvHistorial(filas);
    return EscribirSeguro(
        ruta, [&](QIODevice& d) { return EscribirTodo(d, datos); }, error);
}

bool ExportarCsvHistorial(const std::vector<FilaHistorial>& filas, Idioma idioma,
                          Plataforma& plataforma) {
    PeticionDialogo peticion;
    peticion.titulo = En(idioma).translate("HistorialFilas", "Guardar Fichero CSV");
    peticion.filtros = En(idioma).translate("HistorialFilas", "Ficheros CSV (*.CSV)|*.CSV|");
    peticion.nombreInicial = u"historial.csv"_s;
    peticion.preguntarSobrescribir = true;
    const QString ruta = plataforma.DialogoGuardar(peticion).ruta;
    // An empty path is a cancelled dialog: nothing is written and no message is shown.
    if (ruta.isEmpty()) return false;
    QString error;
    const bool escrito = GuardarCsvHistorial(ruta, filas, error);
    return AvisarSiNoGuardado(escrito, error, idioma, plataforma);
}

BarrasGrafico BarrasHistorial(const std::vector<FilaHistorial>& filas, Idioma idioma) {
    BarrasGrafico barras;
    barras.reserve(filas.size());
    const QString sinPremio = En(idioma).translate("HistorialFilas", "sin premio");
    for (const FilaHistorial& f : filas) {
        // A draw with no prize still gets a bar, zero high, with the translated no-prize text in
        // its label.
        const QString mejor = f.mejor < 0 ? sinPremio : NombreCategoria(f.mejor);
        barras.push_back(
            {f.fecha, static_cast<double>(f.premios),
             f.combinacion + u"  "_s + mejor + u" ("_s + QString::number(f.premios) + u')'});
    }
    return barras;
}

}  // namespace zorvandia
