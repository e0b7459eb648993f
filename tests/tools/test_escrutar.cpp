// Scoring: the category of each pair of hits, the summary text, the reading
// of the winning combination (Msj::EscrutarCincoYDos cases), the yields and the grid.
#include <gtest/gtest.h>

#include "core/Mensajes.h"
#include "tools/Escrutar.h"
#include "tools/EscrutarCombinacion.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// The winning combination is the numbers 1-5 with stars 6 and 7. Every bet here is seven values:
// five numbers, then two stars.
const std::array<uint8_t, 7> kGanadora{1, 2, 3, 4, 5, 6, 7};
const QLocale kC = QLocale::c();

// Flattens the bets into one vector, seven values per bet, which is the layout Escrutar takes.
std::vector<uint8_t> Apuestas(std::initializer_list<std::array<uint8_t, 7>> lista) {
    std::vector<uint8_t> v;
    for (const auto& a : lista) v.insert(v.end(), a.begin(), a.end());
    return v;
}

struct CasoCategoria {
    std::array<uint8_t, 7> apuesta;
    const char* categoria;
};

// Lets gtest print a failing case by its category name.
void PrintTo(const CasoCategoria& c, std::ostream* os) {
    *os << c.categoria;
}

class CategoriaDeApuesta : public testing::TestWithParam<CasoCategoria> {};

}  // namespace

// Exactly one counter, the one whose name matches the case, must be 1, and every other counter
// must be 0.
TEST_P(CategoriaDeApuesta, CuentaEnSuCategoria) {
    const CasoCategoria& c = GetParam();
    const Escrutinio r = Escrutar(Apuestas({c.apuesta}), kGanadora);
    for (int i = 0; i < kCategorias; ++i)
        EXPECT_EQ(r.contadores[static_cast<size_t>(i)],
                  NombreCategoria(i) == QLatin1StringView(c.categoria) ? 1 : 0)
            << NombreCategoria(i).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Escrutar, CategoriaDeApuesta,
                         testing::Values(CasoCategoria{{1, 2, 3, 4, 5, 6, 7}, "5+2"},
                                         CasoCategoria{{1, 2, 3, 4, 5, 7, 11}, "5+1"},
                                         CasoCategoria{{1, 2, 3, 4, 50, 1, 2}, "4+0"},
                                         CasoCategoria{{1, 2, 3, 40, 50, 6, 7}, "3+2"},
                                         CasoCategoria{{1, 2, 30, 40, 50, 6, 7}, "2+2"},
                                         CasoCategoria{{3, 4, 5, 40, 50, 6, 8}, "3+1"},
                                         CasoCategoria{{5, 20, 30, 40, 50, 6, 7}, "1+2"},
                                         CasoCategoria{{5, 20, 30, 40, 50, 7, 9}, "1+1"},
                                         CasoCategoria{{10, 20, 30, 40, 50, 6, 7}, "0+2"},
                                         // stars are compared only with stars
                                         CasoCategoria{{6, 7, 30, 40, 50, 1, 2}, "0+0"}),
                         [](const auto& caso) {
                             // gtest test names may hold only letters, digits and underscores, so
                             // "5+2" becomes "5_2".
                             QString n = QString::fromLatin1(caso.param.categoria);
                             return n.replace(u'+', u'_').toStdString();
                         });

TEST(Escrutar, ResumenConElOrdenDeCategoriasYGuionesParaCero) {
    // 3+2, 2+2 and 3+1 once each, then a 0+0.
    const auto apuestas = Apuestas({{1, 2, 3, 40, 50, 6, 7},
                                    {1, 2, 30, 40, 50, 6, 7},
                                    {3, 4, 5, 40, 50, 6, 8},
                                    {10, 20, 30, 40, 50, 8, 9},
                                    {10, 20, 30, 40, 50, 8, 9},
                                    {10, 20, 30, 40, 50, 8, 9}});
    const Escrutinio r = Escrutar(apuestas, kGanadora);
    // 6 bets give 2 slips and 12.00. Categories with no bets show "-". The dashed line falls after
    // 2+0.
    EXPECT_EQ(TextoResumenPremios(6, r.contadores, Idioma::Espanol, kC),
              u"Boletos : 2\r\nApuestas : 6\r\nImporte : 12.00\r\n"
              u"De 5 + 2 :  -\r\nDe 5 + 1 :  -\r\nDe 5 + 0 :  -\r\nDe 4 + 2 :  -\r\n"
              u"De 4 + 1 :  -\r\nDe 4 + 0 :  -\r\nDe 3 + 2 :  1\r\nDe 2 + 2 :  1\r\n"
              u"De 3 + 1 :  1\r\nDe 3 + 0 :  -\r\nDe 1 + 2 :  -\r\nDe 2 + 1 :  -\r\n"
              u"De 2 + 0 :  -\r\n----------------\r\nDe 1 + 1 :  -\r\nDe 1 + 0 :  -\r\n"
              u"De 0 + 2 :  -\r\nDe 0 + 1 :  -\r\nDe 0 + 0 :  3"_s);
    // The hits per bet, in input order: numbers 3, 2, 3, 0, 0, 0 and stars 2, 2, 1, 0, 0, 0.
    EXPECT_EQ(r.AciertosNumeros, (std::vector<uint8_t>{3, 2, 3, 0, 0, 0}));
    EXPECT_EQ(r.AciertosEstrellas, (std::vector<uint8_t>{2, 2, 1, 0, 0, 0}));
}

TEST(Escrutar, SinApuestasLosDosIdiomas) {
    const ContadoresCategorias ceros{};
    const QString es = TextoResumenPremios(0, ceros, Idioma::Espanol, kC);
    // The German locale shows that the amount follows the given locale: 0,00 with a decimal comma.
    const QString en = TextoResumenPremios(0, ceros, Idioma::Ingles, QLocale(QLocale::German));
    EXPECT_TRUE(es.startsWith(u"Boletos : 0\r\nApuestas : 0\r\nImporte : 0.00\r\nDe 5 + 2 :  -"_s));
    EXPECT_TRUE(en.startsWith(u"Tickets/5 : 0\r\nTickets : 0\r\nPrize : 0,00\r\n"_s));
    // 18 dashes, one per category, since no bet was scored.
    EXPECT_EQ(es.count(u":  -"_s), 18);
    EXPECT_TRUE(es.endsWith(u"De 0 + 0 :  -"_s));
}

TEST(Escrutar, SinNadaMarcadoTodasCuentanCeroMasCero) {
    std::array<uint8_t, 7> ganadora{};
    // Nothing marked is an accepted combination, and both bets then fall in 0+0.
    ASSERT_TRUE(LeerCombinacionGanadora({}, {}, ganadora));
    const Escrutinio r =
        Escrutar(Apuestas({{1, 2, 3, 4, 5, 6, 7}, {6, 7, 8, 9, 10, 1, 2}}), ganadora);
    EXPECT_EQ(r.contadores[static_cast<size_t>(IndiceCategoria(0, 0))], 2);
}

TEST(Escrutar, CedeUnaVezCada8000Apuestas) {
    // The callback runs once per full 8000 bets: 7999 gives 0 calls, 8000 and 8001 give 1, and
    // 16000 gives 2.
    for (const auto& [n, cesiones] : {std::pair{7999, 0}, {8000, 1}, {8001, 1}, {16000, 2}}) {
        std::vector<uint8_t> apuestas(static_cast<size_t>(n) * 7, 1);
        int veces = 0;
        Escrutar(apuestas, kGanadora, [&] { ++veces; });
        EXPECT_EQ(veces, cesiones) << n << " bets";
    }
}

TEST(EscrutarCombinacion, CincoYDosONadaPermitenEscrutar) {
    struct Caso {
        std::vector<int> numeros, estrellas;
        bool puede;
    };
    // Only five numbers with two stars, or nothing at all, can be scored. Any other count is
    // refused.
    const Caso casos[] = {{{1, 2, 3, 4, 5}, {6, 7}, true},
                          {{}, {}, true},
                          {{1, 2, 3, 4, 5}, {6}, false},
                          {{1, 2, 3, 4}, {6, 7}, false},
                          {{}, {6, 7}, false},
                          {{1, 2, 3, 4, 5, 9}, {6, 7}, false},
                          {{1, 2, 3, 4, 5}, {1, 2, 3}, false}};
    for (const Caso& c : casos) {
        MarcasNumeros n;
        MarcasEstrellas e;
        for (int v : c.numeros) n.set(static_cast<size_t>(v - 1));
        for (int v : c.estrellas) e.set(static_cast<size_t>(v - 1));
        std::array<uint8_t, 7> g{};
        EXPECT_EQ(LeerCombinacionGanadora(n, e, g), c.puede)
            << c.numeros.size() << " numbers, " << c.estrellas.size() << " stars";
    }
    MarcasNumeros n;
    MarcasEstrellas e;
    // The bit index is the value minus 1, so bits 10 and 2 are stars 11 and 3. The result lists
    // the numbers ascending and then the stars ascending.
    for (int v : {50, 7, 1, 30, 12}) n.set(static_cast<size_t>(v - 1));
    e.set(10);
    e.set(2);
    std::array<uint8_t, 7> g{};
    LeerCombinacionGanadora(n, e, g);
    EXPECT_EQ(g, (std::array<uint8_t, 7>{1, 7, 12, 30, 50, 3, 11}));
}

TEST(EscrutarCombinacion, ClicsLimitadosACincoNumerosYDosEstrellas) {
    MarcasNumeros n;
    MarcasEstrellas e;
    // The sixth number click and the third star click are ignored while the set is full.
    for (int i = 0; i < 6; ++i) ClicNumeroGanador(n, i);
    for (int i = 0; i < 3; ++i) ClicEstrellaGanadora(e, i);
    EXPECT_EQ(n.count(), 5u);
    EXPECT_FALSE(n.test(5));
    EXPECT_EQ(e.count(), 2u);
    EXPECT_FALSE(e.test(2));
    // Clicking a marked number clears it, which frees room for number index 5.
    ClicNumeroGanador(n, 0);  // unmarks
    ClicNumeroGanador(n, 5);  // now there is room
    EXPECT_FALSE(n.test(0));
    EXPECT_TRUE(n.test(5));
}

TEST(EscrutarCombinacion, AlAzarSoloLaParteMarcada) {
    Aleatorio aleatorio(99);
    MarcasNumeros n;
    MarcasEstrellas e;
    e.set(3);
    e.set(9);
    const MarcasEstrellas antes = e;
    // Only the part flagged true is drawn: five numbers here, while the two marked stars stay
    // exactly as they were.
    CombinacionAlAzar(true, false, n, e, aleatorio);
    EXPECT_EQ(n.count(), 5u);
    EXPECT_EQ(e, antes);
    CombinacionAlAzar(false, true, n, e, aleatorio);
    EXPECT_EQ(e.count(), 2u);
}

TEST(EscrutarCombinacion, ColoresDeLaRejilla) {
    // Green only when both flags are true; light red when just one of them is.
    EXPECT_EQ(ColorMarcaGanadora(true, true), ColorEscrutar::Verde);
    EXPECT_EQ(ColorMarcaGanadora(true, false), ColorEscrutar::RojoClaro);
    EXPECT_EQ(ColorMarcaGanadora(false, true), ColorEscrutar::RojoClaro);
}
