#include "files/CamposFiltros.h"

#include <algorithm>

#include "core/Estado.h"

namespace zorvandia {

namespace {

constexpr int kMinInt16 = -32768;
constexpr int kMaxInt16 = 32767;

// The rows are built by these helpers (one per form), then made repeated
// with Repetido when they are.

template <typename L>
constexpr CampoFiltro CampoCuentas(const char16_t* elemento, L acceso, const char16_t* es,
                                   const char16_t* en, int desdeInforme = 0) {
    CampoFiltro c;
    c.forma = Forma::Cuentas;
    c.elemento = elemento;
    c.cuentas = Acceso<Flags6>(acceso);
    c.es = es;
    c.en = en;
    c.desdeInforme = desdeInforme;
    return c;
}

template <typename L>
constexpr CampoFiltro CampoNumeros(const char16_t* elemento, L acceso, const char16_t* es,
                                   const char16_t* en) {
    CampoFiltro c;
    c.forma = Forma::Numeros;
    c.elemento = elemento;
    c.numeros = Acceso<FlagsNumeros>(acceso);
    c.es = es;
    c.en = en;
    return c;
}

template <typename L>
constexpr CampoFiltro CampoFiguras(const char16_t* elemento, L acceso, int ordenInforme = 0) {
    CampoFiltro c;
    c.forma = Forma::SieteFiguras;
    c.elemento = elemento;
    c.figuras = Acceso<Figuras>(acceso);
    c.es = u"Figuras jugadas: ";
    c.en = u"Figures: ";
    c.ordenInforme = ordenInforme;
    return c;
}

// Two whole numbers: a Suma (one element) or a MinimoMaximo (two elements).
template <typename Min, typename Max>
constexpr CampoFiltro CampoPar(Forma forma, const char16_t* elemento, Min minimo, Max maximo,
                               int limiteMinimo, int limiteMaximo, const char16_t* es,
                               const char16_t* en, int ordenInforme = 0) {
    CampoFiltro c;
    c.forma = forma;
    c.elemento = elemento;
    c.minimo = AccesoEntero(minimo);
    c.maximo = AccesoEntero(maximo);
    c.limiteMinimo = limiteMinimo;
    c.limiteMaximo = limiteMaximo;
    c.es = es;
    c.en = en;
    c.ordenInforme = ordenInforme;
    return c;
}

// A distance: its minimum and maximum, each an element of its own.
template <typename Min, typename Max>
constexpr CampoFiltro CampoDistancia(const char16_t* elemento, Min minimo, Max maximo,
                                     const char16_t* es, const char16_t* en, int ordenInforme = 0) {
    return CampoPar(Forma::MinimoMaximo, elemento, minimo, maximo, kMinInt16, kMaxInt16, es, en,
                    ordenInforme);
}

template <typename L>
constexpr CampoFiltro CampoSiNo(const char16_t* elemento, L acceso, const char16_t* es,
                                const char16_t* en) {
    CampoFiltro c;
    c.forma = Forma::SiNo;
    c.elemento = elemento;
    c.minimo = AccesoEntero(acceso);
    c.limiteMinimo = kMinInt16;
    c.limiteMaximo = kMaxInt16;
    c.es = es;
    c.en = en;
    return c;
}

constexpr CampoFiltro CampoLinea(const char16_t* es, const char16_t* en) {
    CampoFiltro c;
    c.es = es;
    c.en = en;
    return c;
}

// The field once per index desde..hasta; the report puts the index between
// the field's text and esTras/enTras.
constexpr CampoFiltro Repetido(CampoFiltro c, const char16_t* indice, int desde, int hasta,
                               const char16_t* esTras, const char16_t* enTras,
                               const char16_t* contenedor = nullptr) {
    c.indice = indice;
    c.desde = desde;
    c.hasta = hasta;
    c.esTras = esTras;
    c.enTras = enTras;
    c.contenedor = contenedor;
    return c;
}

constexpr CampoFiltro kBajosAltos[] = {
    CampoCuentas(
        u"Bajos", [](auto& f, int) -> auto& { return f.Bajos; }, u"Números 01 al 24: ",
        u"Numbers 01 to 24: "),
    CampoCuentas(
        u"Altos", [](auto& f, int) -> auto& { return f.Altos; }, u"Números 25 al 50: ",
        u"Numbers 25 to 50: "),
};

constexpr CampoFiltro kDecenas[] = {
    CampoCuentas(
        u"Decena0109", [](auto& f, int) -> auto& { return f.Decena0109; }, u"Decena del 01 al 09: ",
        u"From 01 to 09: "),
    CampoCuentas(
        u"Decena1019", [](auto& f, int) -> auto& { return f.Decena1019; }, u"Decena del 10 al 19: ",
        u"From 10 to 19: "),
    CampoCuentas(
        u"Decena2029", [](auto& f, int) -> auto& { return f.Decena2029; }, u"Decena del 20 al 29: ",
        u"From 20 to 29: "),
    CampoCuentas(
        u"Decena3039", [](auto& f, int) -> auto& { return f.Decena3039; }, u"Decena del 30 al 39: ",
        u"From 30 to 39: "),
    CampoCuentas(
        u"Decena4050", [](auto& f, int) -> auto& { return f.Decena4050; }, u"Decena del 40 al 50: ",
        u"From 40 to 50: "),
    CampoFiguras(
        u"FigurasDecenas", [](auto& f, int) -> auto& { return f.FigurasDecenas; }),
};

// The report shows the general distance after the ordering.
constexpr CampoFiltro kDistancias[] = {
    CampoDistancia(
        u"Distancia12", [](auto& f, int) -> auto& { return f.Distancia12Minima; },
        [](auto& f, int) -> auto& { return f.Distancia12Maxima; },
        u"Distancia entre números 1 y 2(Mín-Máx): ", u"Numbers 1 and 2: "),
    CampoDistancia(
        u"Distancia23", [](auto& f, int) -> auto& { return f.Distancia23Minima; },
        [](auto& f, int) -> auto& { return f.Distancia23Maxima; },
        u"Distancia entre números 2 y 3(Mín-Máx): ", u"Numbers 2 and 3: "),
    CampoDistancia(
        u"Distancia34", [](auto& f, int) -> auto& { return f.Distancia34Minima; },
        [](auto& f, int) -> auto& { return f.Distancia34Maxima; },
        u"Distancia entre números 3 y 4(Mín-Máx): ", u"Numbers 3 and 4: "),
    CampoDistancia(
        u"Distancia45", [](auto& f, int) -> auto& { return f.Distancia45Minima; },
        [](auto& f, int) -> auto& { return f.Distancia45Maxima; },
        u"Distancia entre números 4 y 5(Mín-Máx): ", u"Numbers 4 and 5: "),
    CampoDistancia(
        u"Distancia15", [](auto& f, int) -> auto& { return f.Distancia15Minima; },
        [](auto& f, int) -> auto& { return f.Distancia15Maxima; },
        u"Distancia general números del 1 al 5(Mín-Máx): ", u"General(Numbers from 1 to 5): ", 1),
    CampoSiNo(
        u"DistanciasOrdenadas", [](auto& f, int) -> auto& { return f.DistanciasOrdenadas; },
        u"Distancias ordenadas: ", u"Ordered Distances: "),
};

// Each group in use: its numbers and its counts.
constexpr CampoFiltro kGrupos[] = {
    CampoNumeros(
        u"numeros", [](auto& f, int g) -> auto& { return f.GruposNumeros[g]; },
        u"Números en el grupo: ", u"Numbers in the group: "),
    CampoCuentas(
        u"aciertos", [](auto& f, int g) -> auto& { return f.GruposAciertos[g]; },
        u"Aciertos en el grupo: ", u"Success in the group: "),
};

constexpr CampoFiltro ParesImpares() {
    CampoFiltro c = CampoCuentas(
        u"ParesActivos", [](auto& f, int) -> auto& { return f.ParesActivos; },
        u"Números jugados (Pares-Impares): ", u"Numbers (Even-Odd): ");
    c.forma = Forma::ParesImpares;
    return c;
}
constexpr CampoFiltro kParesImpares[] = {ParesImpares()};

constexpr CampoFiltro kSeguidos[] = {
    CampoCuentas(
        u"NumerosSeguidos", [](auto& f, int) -> auto& { return f.NumerosSeguidos; },
        u"Números Seguidos: ", u"Followed Numbers: ", 1),
    CampoFiguras(
        u"FigurasSeguidos", [](auto& f, int) -> auto& { return f.FigurasSeguidos; }),
};

constexpr CampoFiltro kSumas[] = {
    Repetido(CampoPar(
                 Forma::Suma, u"intervalo", [](auto& f, int i) -> auto& { return f.SumaMinima[i]; },
                 [](auto& f, int i) -> auto& { return f.SumaMaxima[i]; }, kMinInt16, kMaxInt16,
                 u"Intervalo ", u"Interval "),
             u"numero", 1, 6, u"(Suma Mín-Máx): ", u"(Sum Min-Max): ", u"intervalos"),
};

// The report shows the figures before the sum.
constexpr CampoFiltro kTerminaciones[] = {
    Repetido(CampoCuentas(
                 u"TerminadosEn", [](auto& f, int d) -> auto& { return f.TerminadosEn[d]; },
                 u"Terminados en ", u"Completions to "),
             u"id", 0, 9, u": ", u": "),
    CampoPar(
        Forma::Suma, u"SumaTerminaciones",
        [](auto& f, int) -> auto& { return f.SumaTerminacionesMinimo; },
        [](auto& f, int) -> auto& { return f.SumaTerminacionesMaximo; }, 0, 255,
        u"Suma de Terminaciones: ", u"Sum of Completions: ", 1),
    CampoFiguras(
        u"FigurasTerminaciones", [](auto& f, int) -> auto& { return f.FigurasTerminaciones; }),
};

constexpr CampoFiltro Relacionados() {
    CampoFiltro c;
    c.forma = Forma::Relacionados;
    return c;
}
constexpr CampoFiltro kRelacionados[] = {Relacionados()};

constexpr CampoFiltro Bolas() {
    CampoFiltro c = Repetido(
        CampoNumeros(
            u"Bola", [](auto& f, int i) -> auto& { return f.Posiciones[i]; }, u"BOLA ", u"BALL "),
        u"id", 1, 5, u": ", u": ");
    c.guionSiVacio = true;
    return c;
}
constexpr CampoFiltro kPosiciones[] = {
    CampoLinea(u"Números seleccionados en cada bola:", u"Selected numbers in balls:"),
    Bolas(),
};

constexpr GruposDeFiltro GruposDeNumeros() {
    GruposDeFiltro g;
    g.elemento = u"grupo";
    g.numero = u"numero";
    g.cuantos = kNumGrupos;
    g.enUso = 1;  // aciertos
    g.es = u"Grupo ";
    g.en = u"Group ";
    return g;
}

const TablaFiltro kTablas[kNumFiltros] = {
    {u"Filtro BAJOS Y ALTOS:", u"Filter LOW AND HIGH NUMBERS:", kBajosAltos},
    {u"Filtro DECENAS:", u"Filter TENS:", kDecenas},
    {u"Filtro DISTANCIAS:", u"Filter DISTANCES:", kDistancias},
    {u"Filtro GRUPOS DE NUMEROS:", u"Filter GROUPS OF NUMBERS:", kGrupos, GruposDeNumeros()},
    {u"Filtro PARES E IMPARES:", u"Filter ODD AND EVEN NUMBERS:", kParesImpares},
    {u"Filtro SEGUIDOS:", u"Filter FOLLOWED NUMBERS:", kSeguidos},
    {u"Filtro SUMAS:", u"Filter SUMS:", kSumas},
    {u"Filtro TERMINACIONES:", u"Filter COMPLETIONS:", kTerminaciones},
    {u"Filtro GRUPOS RELACIONADOS:", u"Filter RELATED GROUPS:", kRelacionados},
    {u"Filtro POSICIONES:", u"Filter POSITIONS:", kPosiciones},
};

}  // namespace

const TablaFiltro& CamposDe(Filtro f) {
    return kTablas[Indice(f)];
}

bool GrupoEnUso(const TablaFiltro& tabla, const ConfiguracionFiltros& f, int g) {
    const Flags6& cuentas = tabla.campos[size_t(tabla.grupos.enUso)].cuentas.deConst(f, g);
    return std::ranges::find(cuentas, uint8_t{1}) != cuentas.end();
}

}  // namespace zorvandia
