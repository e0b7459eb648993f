// The field table of each filter: the one description of its settings that
// the BASE writer (EscribirBaseXML), the BASE reader (LeerFiltrosXML) and the
// summary report (SeccionFiltroInforme) all walk, so that they agree on the
// element and attribute names, the ranges, the order and the report texts.
// Each field is one member of ConfiguracionFiltros (or one row of a member
// table) written as one element; the related groups keep a layout of their
// own (subgroups placed by position), described beside their walkers.
#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <type_traits>

#include "core/ConfiguracionFiltros.h"
#include "core/Filtros.h"
#include "core/Idioma.h"

namespace zorvandia {

// How a field is written, read and reported.
enum class Forma : uint8_t {
    Cuentas,       // counts 0..5 as `valores`="a,b"; reported as the list from desdeInforme
    ParesImpares,  // Cuentas reported as "even-odd" pairs (e, 5 - e)
    Numeros,       // numbers 1..50 as `valores`; reported as the list
    SieteFiguras,  // the seven figure flags as `valores`="0,1,..."; reported by their names
    MinimoMaximo,  // elements elemento + "Minima" and + "Maxima", each a `valor`; "min-max"
    SiNo,          // one `valor`; reported as yes or no
    Suma,          // one `suma`="min-max"; reported as "min-max"
    Linea,         // a line of the report only
    Relacionados,  // the related groups (their own layout)
};

// One member of the settings reached from a generic lambda `(auto& f, int i)
// -> auto&` (i is the field's index, unused for a single member): a writable
// view for the reader, a read-only one for the writer and the report.
template <typename T>
struct Acceso {
    constexpr Acceso() = default;
    template <typename L>
    constexpr explicit Acceso(L)
        : de([](ConfiguracionFiltros& f, int i) -> T& { return L{}(f, i); }),
          deConst([](const ConfiguracionFiltros& f, int i) -> const T& { return L{}(f, i); }) {}
    T& (*de)(ConfiguracionFiltros&, int) = nullptr;
    const T& (*deConst)(const ConfiguracionFiltros&, int) = nullptr;
};

// A whole-number member of any width, read and set as int.
struct AccesoEntero {
    constexpr AccesoEntero() = default;
    template <typename L>
    constexpr explicit AccesoEntero(L)
        : leer([](const ConfiguracionFiltros& f, int i) -> int { return L{}(f, i); }),
          fijar([](ConfiguracionFiltros& f, int i, int v) {
              auto& campo = L{}(f, i);
              campo = static_cast<std::remove_reference_t<decltype(campo)>>(v);
          }) {}
    int (*leer)(const ConfiguracionFiltros&, int) = nullptr;
    void (*fijar)(ConfiguracionFiltros&, int, int) = nullptr;
};

struct CampoFiltro {
    Forma forma = Forma::Linea;
    const char16_t* elemento = nullptr;
    // A repeated field: one element per index desde..hasta, which it names in
    // the attribute `indice` (first), inside the element `contenedor` when
    // given (whose children are then read whatever their names).
    const char16_t* indice = nullptr;
    int desde = 0, hasta = 0;
    const char16_t* contenedor = nullptr;
    Acceso<Flags6> cuentas;
    Acceso<FlagsNumeros> numeros;
    Acceso<Figuras> figuras;
    AccesoEntero minimo, maximo;             // SiNo uses minimo only
    int limiteMinimo = 0, limiteMaximo = 0;  // the values the reader takes
    // The report line: texto, then the index of a repeated field and tras,
    // then the value. Both are Spanish sources of the context "CamposFiltros"
    // (TextoCampo gives them in a language).
    const char* texto = "";
    const char* tras = "";
    int desdeInforme = 0;       // Cuentas: the first count the report lists
    int ordenInforme = 0;       // the report lists the fields by this, then in table order
    bool guionSiVacio = false;  // Numeros: an empty list is reported as "-"
};

// The groups of a filter whose fields repeat per group: each group in use
// (the field `enUso` lists something) is one element `elemento` naming its
// number in `numero`, holding the fields at index g; the report heads it with
// texto + g and ends it with a blank line.
struct GruposDeFiltro {
    const char16_t* elemento = nullptr;
    const char16_t* numero = nullptr;
    int cuantos = 0;
    int enUso = 0;
    const char* texto = "";
};

struct TablaFiltro {
    const char* titulo = "";
    std::span<const CampoFiltro> campos{};
    GruposDeFiltro grupos{};
};

// A text of the tables (a field's, a group's or a title) in a language.
QString TextoCampo(const char* texto, Idioma idioma);

// The table of filter f.
const TablaFiltro& CamposDe(Filtro f);

// Whether group g of a filter with groups is in use (its field enUso lists a count).
bool GrupoEnUso(const TablaFiltro& tabla, const ConfiguracionFiltros& f, int g);

}  // namespace zorvandia
