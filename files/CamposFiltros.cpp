/*
 * Describes every filter's fields as constant tables. Each CampoFiltro row gives a form, an
 * element name, an accessor into ConfiguracionFiltros and an untranslated text, and each filter's
 * table gathers its rows under a heading in kTablas. The helpers build one row per form, and
 * Repetido turns a row into one per index. The accessor lambdas take the configuration and an
 * index, ignoring the index for single fields. CamposDe hands out a filter's table by Indice,
 * TextoCampo translates a stored text at use, and GrupoEnUso reads a group's counts through the
 * table's in-use row.
 */
#include "files/CamposFiltros.h"

#include <algorithm>

#include "core/Estado.h"
#include "core/Traduccion.h"

namespace zorvandia {

namespace {

// These are the full int16_t range, the limits given to distances, yes/no fields and the sums'
// intervals.
constexpr int kMinInt16 = -32768;
constexpr int kMaxInt16 = 32767;

// The rows are built by these helpers (one per form), then made repeated
// with Repetido when they are.

template <typename L>
constexpr CampoFiltro CampoCuentas(const char16_t* elemento, L acceso, const char* texto,
                                   int desdeInforme = 0) {
    CampoFiltro c;
    c.forma = Forma::Cuentas;
    c.elemento = elemento;
    // Acceso wraps the lambda as the row's Flags6 accessor; the other forms fill their own
    // accessor member instead.
    c.cuentas = Acceso<Flags6>(acceso);
    c.texto = texto;
    c.desdeInforme = desdeInforme;
    return c;
}

template <typename L>
constexpr CampoFiltro CampoNumeros(const char16_t* elemento, L acceso, const char* texto) {
    CampoFiltro c;
    c.forma = Forma::Numeros;
    c.elemento = elemento;
    c.numeros = Acceso<FlagsNumeros>(acceso);
    c.texto = texto;
    return c;
}

template <typename L>
constexpr CampoFiltro CampoFiguras(const char16_t* elemento, L acceso, int ordenInforme = 0) {
    CampoFiltro c;
    c.forma = Forma::SieteFiguras;
    c.elemento = elemento;
    c.figuras = Acceso<Figuras>(acceso);
    // Every figures row shares this text; only its element and accessor differ.
    c.texto = QT_TRANSLATE_NOOP("CamposFiltros", "Figuras jugadas: ");
    c.ordenInforme = ordenInforme;
    return c;
}

// Two whole numbers: a Suma (one element) or a MinimoMaximo (two elements).
template <typename Min, typename Max>
constexpr CampoFiltro CampoPar(Forma forma, const char16_t* elemento, Min minimo, Max maximo,
                               int limiteMinimo, int limiteMaximo, const char* texto,
                               int ordenInforme = 0) {
    CampoFiltro c;
    c.forma = forma;
    c.elemento = elemento;
    // The limits bound both ends: the sum of terminations takes 0..255, and the other pairs take
    // the whole int16_t range.
    c.minimo = AccesoEntero(minimo);
    c.maximo = AccesoEntero(maximo);
    c.limiteMinimo = limiteMinimo;
    c.limiteMaximo = limiteMaximo;
    c.texto = texto;
    c.ordenInforme = ordenInforme;
    return c;
}

// A distance: its minimum and maximum, each an element of its own.
template <typename Min, typename Max>
constexpr CampoFiltro CampoDistancia(const char16_t* elemento, Min minimo, Max maximo,
                                     const char* texto, int ordenInforme = 0) {
    return CampoPar(Forma::MinimoMaximo, elemento, minimo, maximo, kMinInt16, kMaxInt16, texto,
                    ordenInforme);
}

template <typename L>
constexpr CampoFiltro CampoSiNo(const char16_t* elemento, L acceso, const char* texto) {
    CampoFiltro c;
    c.forma = Forma::SiNo;
    c.elemento = elemento;
    // A yes/no value is one whole number read through minimo alone, and maximo is left as a
    // default row has it.
    c.minimo = AccesoEntero(acceso);
    c.limiteMinimo = kMinInt16;
    c.limiteMaximo = kMaxInt16;
    c.texto = texto;
    return c;
}

constexpr CampoFiltro CampoLinea(const char* texto) {
    // This row has nothing but text; kPosiciones uses one as the heading line above the balls.
    CampoFiltro c;
    c.texto = texto;
    return c;
}

// The field once per index desde..hasta; the report puts the index between
// the field's text and tras.
constexpr CampoFiltro Repetido(CampoFiltro c, const char16_t* indice, int desde, int hasta,
                               const char* tras, const char16_t* contenedor = nullptr) {
    // For example, kTerminaciones repeats TerminadosEn for id 0..9, giving ten fields whose report
    // texts run from "Terminados en 0: " to "Terminados en 9: ", with the lambda receiving the
    // index d.
    c.indice = indice;
    c.desde = desde;
    c.hasta = hasta;
    c.tras = tras;
    c.contenedor = contenedor;
    return c;
}

// The lambdas take auto&, so one accessor serves both a constant and a mutable configuration
// (GrupoEnUso reads through deConst); the int is unused for these single fields.
constexpr CampoFiltro kBajosAltos[] = {
    CampoCuentas(
        u"Bajos", [](auto& f, int) -> auto& { return f.Bajos; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Números 01 al 24: ")),
    CampoCuentas(
        u"Altos", [](auto& f, int) -> auto& { return f.Altos; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Números 25 al 50: ")),
};

// This table holds the five decades, then the figures they form.
constexpr CampoFiltro kDecenas[] = {
    CampoCuentas(
        u"Decena0109", [](auto& f, int) -> auto& { return f.Decena0109; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Decena del 01 al 09: ")),
    CampoCuentas(
        u"Decena1019", [](auto& f, int) -> auto& { return f.Decena1019; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Decena del 10 al 19: ")),
    CampoCuentas(
        u"Decena2029", [](auto& f, int) -> auto& { return f.Decena2029; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Decena del 20 al 29: ")),
    CampoCuentas(
        u"Decena3039", [](auto& f, int) -> auto& { return f.Decena3039; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Decena del 30 al 39: ")),
    CampoCuentas(
        u"Decena4050", [](auto& f, int) -> auto& { return f.Decena4050; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Decena del 40 al 50: ")),
    CampoFiguras(
        u"FigurasDecenas", [](auto& f, int) -> auto& { return f.FigurasDecenas; }),
};

// The report shows the general distance after the ordering.
constexpr CampoFiltro kDistancias[] = {
    CampoDistancia(
        u"Distancia12", [](auto& f, int) -> auto& { return f.Distancia12Minima; },
        [](auto& f, int) -> auto& { return f.Distancia12Maxima; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Distancia entre números 1 y 2(Mín-Máx): ")),
    CampoDistancia(
        u"Distancia23", [](auto& f, int) -> auto& { return f.Distancia23Minima; },
        [](auto& f, int) -> auto& { return f.Distancia23Maxima; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Distancia entre números 2 y 3(Mín-Máx): ")),
    CampoDistancia(
        u"Distancia34", [](auto& f, int) -> auto& { return f.Distancia34Minima; },
        [](auto& f, int) -> auto& { return f.Distancia34Maxima; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Distancia entre números 3 y 4(Mín-Máx): ")),
    CampoDistancia(
        u"Distancia45", [](auto& f, int) -> auto& { return f.Distancia45Minima; },
        [](auto& f, int) -> auto& { return f.Distancia45Maxima; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Distancia entre números 4 y 5(Mín-Máx): ")),
    CampoDistancia(
        u"Distancia15", [](auto& f, int) -> auto& { return f.Distancia15Minima; },
        [](auto& f, int) -> auto& { return f.Distancia15Maxima; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Distancia general números del 1 al 5(Mín-Máx): "), 1),
    CampoSiNo(
        u"DistanciasOrdenadas", [](auto& f, int) -> auto& { return f.DistanciasOrdenadas; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Distancias ordenadas: ")),
};

// Each group in use: its numbers and its counts.
constexpr CampoFiltro kGrupos[] = {
    CampoNumeros(
        u"numeros", [](auto& f, int g) -> auto& { return f.GruposNumeros[g]; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Números en el grupo: ")),
    CampoCuentas(
        u"aciertos", [](auto& f, int g) -> auto& { return f.GruposAciertos[g]; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Aciertos en el grupo: ")),
};

// The row is built as a counts row so it keeps the Flags6 accessor, then given its own form.
constexpr CampoFiltro ParesImpares() {
    CampoFiltro c = CampoCuentas(
        u"ParesActivos", [](auto& f, int) -> auto& { return f.ParesActivos; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Números jugados (Pares-Impares): "));
    c.forma = Forma::ParesImpares;
    return c;
}
// This is a one-row table, so the filter's table has the same shape as the others.
constexpr CampoFiltro kParesImpares[] = {ParesImpares()};

// The seguidos counts pass 1 as desdeInforme, the only row in these tables that does.
constexpr CampoFiltro kSeguidos[] = {
    CampoCuentas(
        u"NumerosSeguidos", [](auto& f, int) -> auto& { return f.NumerosSeguidos; },
        QT_TRANSLATE_NOOP("CamposFiltros", "Números Seguidos: "), 1),
    CampoFiguras(
        u"FigurasSeguidos", [](auto& f, int) -> auto& { return f.FigurasSeguidos; }),
};

// There are six intervals, index 1..6 under the element "numero" inside the container
// "intervalos". Each interval is a Suma pair, so for i=3 its report reads "Intervalo 3(Suma
// Mín-Máx): ".
constexpr CampoFiltro kSumas[] = {
    Repetido(CampoPar(
                 Forma::Suma, u"intervalo", [](auto& f, int i) -> auto& { return f.SumaMinima[i]; },
                 [](auto& f, int i) -> auto& { return f.SumaMaxima[i]; }, kMinInt16, kMaxInt16,
                 QT_TRANSLATE_NOOP("CamposFiltros", "Intervalo ")),
             u"numero", 1, 6, QT_TRANSLATE_NOOP("CamposFiltros", "(Suma Mín-Máx): "),
             u"intervalos"),
};

// The report shows the figures before the sum.
constexpr CampoFiltro kTerminaciones[] = {
    Repetido(CampoCuentas(
                 u"TerminadosEn", [](auto& f, int d) -> auto& { return f.TerminadosEn[d]; },
                 QT_TRANSLATE_NOOP("CamposFiltros", "Terminados en ")),
             u"id", 0, 9, QT_TRANSLATE_NOOP("CamposFiltros", ": ")),
    CampoPar(
        Forma::Suma, u"SumaTerminaciones",
        [](auto& f, int) -> auto& { return f.SumaTerminacionesMinimo; },
        [](auto& f, int) -> auto& { return f.SumaTerminacionesMaximo; }, 0, 255,
        QT_TRANSLATE_NOOP("CamposFiltros", "Suma de Terminaciones: "), 1),
    CampoFiguras(
        u"FigurasTerminaciones", [](auto& f, int) -> auto& { return f.FigurasTerminaciones; }),
};

// Only the form is set; there is no element, accessor or text.
constexpr CampoFiltro Relacionados() {
    CampoFiltro c;
    c.forma = Forma::Relacionados;
    return c;
}
constexpr CampoFiltro kRelacionados[] = {Relacionados()};

constexpr CampoFiltro Bolas() {
    // There are five balls, id 1..5, reported as "BOLA 1: " to "BOLA 5: ". guionSiVacio is set on
    // the row after Repetido, which leaves it untouched.
    CampoFiltro c = Repetido(CampoNumeros(
                                 u"Bola", [](auto& f, int i) -> auto& { return f.Posiciones[i]; },
                                 QT_TRANSLATE_NOOP("CamposFiltros", "BOLA ")),
                             u"id", 1, 5, QT_TRANSLATE_NOOP("CamposFiltros", ": "));
    c.guionSiVacio = true;
    return c;
}
constexpr CampoFiltro kPosiciones[] = {
    CampoLinea(QT_TRANSLATE_NOOP("CamposFiltros", "Números seleccionados en cada bola:")),
    Bolas(),
};

// These are the group settings for kGrupos: kNumGrupos groups, each an element "grupo" numbered by
// "numero".
constexpr GruposDeFiltro GruposDeNumeros() {
    GruposDeFiltro g;
    g.elemento = u"grupo";
    g.numero = u"numero";
    g.cuantos = kNumGrupos;
    // enUso is a row index into kGrupos; 1 picks the aciertos row, the one GrupoEnUso reads.
    g.enUso = 1;  // aciertos
    g.texto = QT_TRANSLATE_NOOP("CamposFiltros", "Grupo ");
    return g;
}

// The order of rows follows Indice(Filtro), since CamposDe indexes this array by it; only the
// groups' table carries a GruposDeFiltro.
const TablaFiltro kTablas[kNumFiltros] = {
    {QT_TRANSLATE_NOOP("CamposFiltros", "Filtro BAJOS Y ALTOS:"), kBajosAltos},
    {QT_TRANSLATE_NOOP("CamposFiltros", "Filtro DECENAS:"), kDecenas},
    {QT_TRANSLATE_NOOP("CamposFiltros", "Filtro DISTANCIAS:"), kDistancias},
    {QT_TRANSLATE_NOOP("CamposFiltros", "Filtro GRUPOS DE NUMEROS:"), kGrupos, GruposDeNumeros()},
    {QT_TRANSLATE_NOOP("CamposFiltros", "Filtro PARES E IMPARES:"), kParesImpares},
    {QT_TRANSLATE_NOOP("CamposFiltros", "Filtro SEGUIDOS:"), kSeguidos},
    {QT_TRANSLATE_NOOP("CamposFiltros", "Filtro SUMAS:"), kSumas},
    {QT_TRANSLATE_NOOP("CamposFiltros", "Filtro TERMINACIONES:"), kTerminaciones},
    {QT_TRANSLATE_NOOP("CamposFiltros", "Filtro GRUPOS RELACIONADOS:"), kRelacionados},
    {QT_TRANSLATE_NOOP("CamposFiltros", "Filtro POSICIONES:"), kPosiciones},
};

}  // namespace

QString TextoCampo(const char* texto, Idioma idioma) {
    // The context matches the QT_TRANSLATE_NOOP marks above, so each stored source text finds its
    // translation in the chosen language.
    return En(idioma).texto("CamposFiltros", texto);
}

const TablaFiltro& CamposDe(Filtro f) {
    // The reference points into the static table, so it stays valid for the whole program.
    return kTablas[Indice(f)];
}

bool GrupoEnUso(const TablaFiltro& tabla, const ConfiguracionFiltros& f, int g) {
    // The in-use row of the table gives the counts of group g. The group is in use when any count
    // is 1, so a set holding a single 1 counts, and all zeros does not.
    const Flags6& cuentas = tabla.campos[size_t(tabla.grupos.enUso)].cuentas.deConst(f, g);
    return std::ranges::find(cuentas, uint8_t{1}) != cuentas.end();
}

}  // namespace zorvandia
