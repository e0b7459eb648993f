// Closing validations of the distances, groups and related groups editors, the
// usage summary of the group captions and the compaction of related groups.
#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <vector>

#include "core/Mensajes.h"
#include "filters/GruposFiltro.h"
#include "filters/GruposRelacionados.h"
#include "filters/ValidacionDistancias.h"
#include "tests/apoyo/TextoEnFallos.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// ---- distances --------------------------------------------------------------

struct CasoDistancias {
    // Shown as the case name in test lists and failure messages.
    const char* nombre;
    // One text box per pair. The last is the general one, for numbers 1 to 5, as the
    // GeneralInvertido case shows.
    std::array<const char*, 5> minimos;
    std::array<const char*, 5> maximos;
    // The ordered-distances check box as typed.
    bool ordenadas;
    // One width per pair, maximum minus minimum, as AnchoDistancia gives them: boxes 1 and 9 give
    // 8, and 5 and 3 give −2.
    std::array<int, 4> anchos;
    Idioma idioma;
    QString esperado;            // empty = accepted
    int16_t ordenadasGuardadas;  // DistanciasOrdenadas afterwards (starts at 0)
    // True when the typed bounds are expected in the settings afterwards; false when the sentinels
    // 77 and 88 must remain.
    bool cotasGuardadas;
};

// The settings before each case: bounds nobody types, to see whether they change.
ConfiguracionFiltros FiltrosCentinela() {
    ConfiguracionFiltros f;
    for (size_t p = 0; p < kNumParesDistancia; ++p) {
        // Each pair's bounds are reached through the member pointers in kDistanciasMinimas and
        // kDistanciasMaximas.
        f.*kDistanciasMinimas[p] = 77;
        f.*kDistanciasMaximas[p] = 88;
    }
    return f;
}

// A case prints as its name in messages and test lists.
void PrintTo(const CasoDistancias& c, std::ostream* os) {
    *os << c.nombre;
}

class ValidacionDistanciasTest : public testing::TestWithParam<CasoDistancias> {};

// Checks the returned message and whether validation stored the check box and the bounds before it
// returned.
TEST_P(ValidacionDistanciasTest, MensajeYMomentoDeGuardar) {
    const CasoDistancias& c = GetParam();
    EntradaDistancias entrada;
    for (size_t p = 0; p < kNumParesDistancia; ++p) {
        entrada.minimos[p] = QString::fromUtf8(c.minimos[p]);
        entrada.maximos[p] = QString::fromUtf8(c.maximos[p]);
    }
    entrada.ordenadas = c.ordenadas;
    entrada.anchos = c.anchos;
    ConfiguracionFiltros filtros = FiltrosCentinela();

    EXPECT_EQ(ValidarDistancias(entrada, filtros, c.idioma), c.esperado);
    EXPECT_EQ(filtros.DistanciasOrdenadas, c.ordenadasGuardadas);
    for (size_t p = 0; p < kNumParesDistancia; ++p) {
        // Stored bounds are the trimmed box read as a short: " 12" becomes 12. On any failure the
        // sentinel must still be there.
        const int16_t minimo = c.cotasGuardadas ? entrada.minimos[p].trimmed().toShort() : 77;
        const int16_t maximo = c.cotasGuardadas ? entrada.maximos[p].trimmed().toShort() : 88;
        EXPECT_EQ(filtros.*kDistanciasMinimas[p], minimo) << "pair " << p;
        EXPECT_EQ(filtros.*kDistanciasMaximas[p], maximo) << "pair " << p;
    }
}

// Message prefix to which the pair in question is appended, as in the Par23Invertido case.
const QString kEs52 = Mensaje(Msj::DistanciaMaximaMenorQueMinima, Idioma::Espanol);

INSTANTIATE_TEST_SUITE_P(
    Casos, ValidacionDistanciasTest,
    testing::Values(
        // An empty box fails even in a pair that is off; minimums are checked first.
        CasoDistancias{"MinimoVacio",
                       {"0", "0", "0", "0", " "},
                       {"0", "0", "0", "", "0"},
                       true,
                       {0, 0, 0, 0},
                       Idioma::Espanol,
                       Mensaje(Msj::DistanciaMinimaVacia, Idioma::Espanol),
                       0,
                       false},
        CasoDistancias{"MaximoVacio",
                       {"0", "0", "0", "0", "0"},
                       {"0", "  ", "0", "0", "0"},
                       true,
                       {0, 0, 0, 0},
                       Idioma::Ingles,
                       Mensaje(Msj::DistanciaMaximaVacia, Idioma::Ingles),
                       0,
                       false},
        // Msj::DistanciaMaximaMenorQueMinima comes before the check box is stored.
        CasoDistancias{"Par23Invertido",
                       {"1", "5", "0", "0", "0"},
                       {"9", "3", "0", "0", "0"},
                       true,
                       {8, -2, 0, 0},
                       Idioma::Espanol,
                       kEs52 + u"(números 2 y 3)"_s,
                       0,
                       false},
        CasoDistancias{"GeneralInvertido",
                       {"0", "0", "0", "0", "40"},
                       {"0", "0", "0", "0", "10"},
                       false,
                       {0, 0, 0, 0},
                       Idioma::Ingles,
                       Mensaje(Msj::DistanciaMaximaMenorQueMinima, Idioma::Ingles) +
                           u"(numbers from 1 to 5)"_s,
                       0,
                       false},
        // Ordered distances: the check box is already stored when 56 or 57 fails.
        CasoDistancias{"OrdenadasDosPares",
                       {"1", "2", "0", "0", "0"},
                       {"5", "9", "0", "0", "0"},
                       true,
                       {4, 7, 0, 0},
                       Idioma::Espanol,
                       Mensaje(Msj::DistanciasIntervaloSinValores, Idioma::Espanol),
                       1,
                       false},
        CasoDistancias{"OrdenadasAnchosDesordenados",
                       {"1", "1", "1", "1", "0"},
                       {"6", "4", "9", "10", "0"},
                       true,
                       {5, 3, 8, 9},
                       Idioma::Espanol,
                       Mensaje(Msj::DistanciasNoAscendentes, Idioma::Espanol),
                       1,
                       false},
        CasoDistancias{"OrdenadasSinPares",
                       {"0", "0", "0", "0", "10"},
                       {"0", "0", "0", "0", "40"},
                       true,
                       {0, 0, 0, 0},
                       Idioma::Espanol,
                       QString(),
                       1,
                       true},
        CasoDistancias{"OrdenadasCuatroPares",
                       {"1", "1", "2", "3", "0"},
                       {"3", "4", "6", "8", "0"},
                       true,
                       {2, 3, 4, 5},
                       Idioma::Espanol,
                       QString(),
                       1,
                       true},
        // Equal bounds pass; without ordering the widths are not looked at.
        CasoDistancias{"MaximoIgualMinimo",
                       {"3", "0", "0", "0", " 12"},
                       {"3", "9", "0", "0", "12 "},
                       false,
                       {0, 9, 0, -5},
                       Idioma::Espanol,
                       QString(),
                       0,
                       true}),
    [](const testing::TestParamInfo<CasoDistancias>& i) { return std::string(i.param.nombre); });

// Gives maximum minus minimum of the trimmed boxes: 8 − 3 = 5 and 3 − 9 = −6. It gives no value
// when either box is blank after trimming or null.
TEST(AnchoDistancia, SoloConAmbasCajasLlenas) {
    EXPECT_EQ(AnchoDistancia(u"3"_s, u"8"_s), 5);
    EXPECT_EQ(AnchoDistancia(u"9"_s, u" 3"_s), -6);
    EXPECT_EQ(AnchoDistancia(u" "_s, u"8"_s), std::nullopt);
    EXPECT_EQ(AnchoDistancia(u"3"_s, QString()), std::nullopt);
}

// ---- groups -----------------------------------------------------------------

void PonerNumeros(FlagsNumeros& f, const std::vector<int>& numeros) {
    // FlagsNumeros is indexed by the number itself, unlike the bitsets in AjustarAMarcados, which
    // use the number minus one.
    for (int v : numeros) f[static_cast<size_t>(v)] = 1;
}
// Flags6 is indexed by the hit count.
void PonerAciertos(Flags6& f, const std::vector<int>& aciertos) {
    for (int a : aciertos) f[static_cast<size_t>(a)] = 1;
}

// A group number as used in the cases (1 to 120), with its numbers and its hit counts.
struct GrupoFijado {
    int grupo;
    std::vector<int> numeros;
    std::vector<int> aciertos;
};

struct CasoGrupos {
    const char* nombre;
    std::vector<GrupoFijado> grupos;
    Idioma idioma;
    QString esperado;
};

void PrintTo(const CasoGrupos& c, std::ostream* os) {
    *os << c.nombre;
}

class ValidacionGruposTest : public testing::TestWithParam<CasoGrupos> {};

// Fills only the listed groups and expects the message of the first failing group, or empty text
// when all pass.
TEST_P(ValidacionGruposTest, PrimerGrupoQueFalla) {
    ConfiguracionFiltros f;
    for (const GrupoFijado& g : GetParam().grupos) {
        PonerNumeros(f.GruposNumeros[static_cast<size_t>(g.grupo)], g.numeros);
        PonerAciertos(f.GruposAciertos[static_cast<size_t>(g.grupo)], g.aciertos);
    }
    EXPECT_EQ(ValidarGrupos(f, GetParam().idioma), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValidacionGruposTest,
    testing::Values(
        CasoGrupos{"Vacio", {}, Idioma::Espanol, QString()},
        CasoGrupos{
            "CompletosPasan", {{1, {1, 2}, {0, 1}}, {120, {50}, {5}}}, Idioma::Espanol, QString()},
        CasoGrupos{"NumerosSinAciertos",
                   {{7, {4, 9}, {}}},
                   Idioma::Espanol,
                   u"ERROR en GRUPO7 : Debe rellenar al menos un acierto"_s},
        CasoGrupos{"AciertosSinNumeros",
                   {{1, {1}, {1}}, {2, {}, {3}}},
                   Idioma::Espanol,
                   u"ERROR en GRUPO2 : No ha marcado ningún número y hay aciertos seleccionados"_s},
        // Groups are checked in increasing order, whatever the kind of fault.
        CasoGrupos{"PrimeroEnOrden",
                   {{5, {8}, {}}, {3, {}, {2}}},
                   Idioma::Ingles,
                   u"ERROR GROUP3 : Mark some number"_s},
        CasoGrupos{"UltimoGrupo",
                   {{120, {10}, {}}},
                   Idioma::Ingles,
                   u"ERROR GROUP120 : Minimum one success"_s}),
    [](const testing::TestParamInfo<CasoGrupos>& i) { return std::string(i.param.nombre); });

// ResumenUsoGrupos gives used over total for the two captions shown.
TEST(ResumenUsoGrupos, CuentaGruposConAciertosYBloquesConNumeros) {
    ConfiguracionFiltros f;
    EXPECT_EQ(ResumenUsoGrupos(f, u"GRUPOS DE NUMEROS"_s), u"0/120"_s);
    EXPECT_EQ(ResumenUsoGrupos(f, u"GRUPOS RELACIONADOS"_s), u"0/40"_s);

    // Groups count by their hit counts, not by their numbers.
    PonerAciertos(f.GruposAciertos[1], {2});
    PonerAciertos(f.GruposAciertos[120], {0});  // no numbers, still counted
    PonerNumeros(f.GruposNumeros[50], {3});     // numbers only, not counted
    EXPECT_EQ(ResumenUsoGrupos(f, u"GRUPOS DE NUMEROS"_s), u"2/120"_s);

    // Blocks count by the numbers of any of their subgroups.
    PonerNumeros(f.SubgruposNumeros[SlotRelacionado(2, 3)], {7});
    PonerNumeros(f.SubgruposNumeros[SlotRelacionado(40, 0)], {1, 2});
    PonerNumeros(f.SubgruposNumeros[SlotRelacionado(40, 1)], {3});
    PonerAciertos(f.CondicionesAciertos[SlotRelacionado(5, 0)], {1});  // conditions only
    EXPECT_EQ(ResumenUsoGrupos(f, u"GRUPOS RELACIONADOS"_s), u"2/40"_s);

    // This English caption is not one ResumenUsoGrupos recognizes, so it gives empty text.
    EXPECT_EQ(ResumenUsoGrupos(f, u"GROUPS OF NUMBERS"_s), QString());
}

// Numbers in the group but not marked (7) are cleared. Marked numbers outside the group (20) are
// not added. The return value holds what remains, as number-minus-one bits.
TEST(AjustarAMarcados, QuitaLosNumerosNoMarcados) {
    FlagsNumeros grupo{};
    PonerNumeros(grupo, {3, 7, 50});
    std::bitset<kMaxNumeros> marcados;
    marcados.set(3 - 1).set(50 - 1).set(20 - 1);

    const auto mostrados = AjustarAMarcados(grupo, marcados);

    std::bitset<kMaxNumeros> esperados;
    esperados.set(3 - 1).set(50 - 1);
    EXPECT_EQ(mostrados, esperados);
    FlagsNumeros quedan{};
    PonerNumeros(quedan, {3, 50});
    EXPECT_EQ(grupo, quedan);
}

// ---- related groups ---------------------------------------------------------

struct BloqueFijado {
    int bloque;
    std::array<std::vector<int>, 4> subgrupos;
    std::array<std::vector<int>, 4> condiciones;
};

// Puts each block's four subgroups of numbers and four condition sets into the slots given by
// SlotRelacionado(block, subgroup).
ConfiguracionFiltros ConBloques(std::initializer_list<BloqueFijado> bloques) {
    ConfiguracionFiltros f;
    for (const BloqueFijado& b : bloques) {
        for (int s = 0; s < kSubgruposPorBloque; ++s) {
            const auto slot = static_cast<size_t>(SlotRelacionado(b.bloque, s));
            for (int v : b.subgrupos[static_cast<size_t>(s)]) f.SubgruposNumeros[slot][v] = 1;
            for (int a : b.condiciones[static_cast<size_t>(s)]) f.CondicionesAciertos[slot][a] = 1;
        }
    }
    return f;
}

// The cases compare, per block, how many condition sets are used with how many subgroups hold
// numbers, not their positions. More conditions than subgroups fails, and so do subgroups with no
// condition at all.
TEST(ValidacionGruposRelacionados, Casos) {
    const QString es24 = Mensaje(Msj::ErrorEnGrupo, Idioma::Espanol);
    struct Caso {
        const char* nombre;
        ConfiguracionFiltros filtros;
        QString esperado;
    };
    const std::vector<Caso> casos{
        {"Vacio", ConfiguracionFiltros{}, QString()},
        {"DosSubgruposDosCondiciones",
         ConBloques({{1, {{{1, 2}, {}, {3}, {}}}, {{{1}, {0, 2}, {}, {}}}}}), QString()},
        {"TresCondicionesDosSubgrupos",
         ConBloques({{1, {{{1}, {2}, {}, {}}}, {{{1}, {2}, {}, {3}}}}}),
         es24 + u"1 : "_s + Mensaje(Msj::MasCondicionesQueSubgrupos, Idioma::Espanol)},
        {"CondicionesSinSubgrupos", ConBloques({{3, {{{}, {}, {}, {}}}, {{{}, {}, {5}, {}}}}}),
         es24 + u"3 : "_s + Mensaje(Msj::MasCondicionesQueSubgrupos, Idioma::Espanol)},
        {"SubgruposSinCondiciones", ConBloques({{12, {{{}, {}, {}, {44}}}, {{{}, {}, {}, {}}}}}),
         es24 + u"12 : "_s + Mensaje(Msj::SubgrupoSinCondicion, Idioma::Espanol)},
        // Blocks are checked in increasing order.
        {"PrimerBloqueQueFalla",
         ConBloques({{9, {{{1}, {}, {}, {}}}, {{{1}, {2}, {}, {}}}},
                     {4, {{{5}, {}, {}, {}}}, {{{}, {}, {}, {}}}}}),
         es24 + u"4 : "_s + Mensaje(Msj::SubgrupoSinCondicion, Idioma::Espanol)},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidarGruposRelacionados(c.filtros, Idioma::Espanol), c.esperado) << c.nombre;

    // The English text is not Mensaje's prefix plus the block: it reads "ERROR GROUP1 : " and then
    // the reason.
    EXPECT_EQ(ValidarGruposRelacionados(casos[2].filtros, Idioma::Ingles),
              u"ERROR GROUP1 : Condition marked > subgroups selected"_s);
}

// CompactarSubgrupos moves a block's non-empty subgroups to its first slots, keeping their order
// and leaving the condition sets where they were.
TEST(CompactarSubgrupos, LlevaLosSubgruposLlenosAlPrincipio) {
    const std::vector<int> A{1, 2}, B{3}, C{40, 50}, D{9}, vacio{};
    struct Caso {
        std::array<std::vector<int>, 4> antes;
        std::array<std::vector<int>, 4> despues;
    };
    const std::vector<Caso> casos{
        {{A, vacio, B, vacio}, {A, B, vacio, vacio}},
        {{vacio, vacio, vacio, D}, {D, vacio, vacio, vacio}},
        {{vacio, A, vacio, B}, {A, B, vacio, vacio}},
        {{vacio, A, B, C}, {A, B, C, vacio}},
        {{A, B, C, D}, {A, B, C, D}},
    };
    // The first block, one in the middle and the last of the 40.
    for (int bloque : {1, 17, 40}) {
        for (const Caso& c : casos) {
            const std::array<std::vector<int>, 4> condiciones{{{1}, {2, 3}, {}, {}}};
            ConfiguracionFiltros f = ConBloques({{bloque, c.antes, condiciones}});
            ConfiguracionFiltros esperado = ConBloques({{bloque, c.despues, condiciones}});

            CompactarSubgrupos(f);

            // Numbers moved, conditions in their slots, other blocks untouched.
            EXPECT_TRUE(f == esperado) << "block " << bloque;
        }
    }
}

}  // namespace
