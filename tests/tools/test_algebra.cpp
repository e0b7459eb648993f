/*
 * Tests the system algebra on seven-byte bets (five numbers, two stars): the table of operation
 * results, a comparison against a plain model on random systems with many repeats, the order in
 * which `ComprobarAlgebra` reports problems, the three star rules applied to result rows, and the
 * session that loads files, calculates, refuses and saves. Session tests run against a recording
 * platform. Afterwards they read its shown messages, the dialogs it was asked for, and the files
 * written through paths queued in `rutasGuardar`. The fixed seeds of `Aleatorio` keep every random
 * case repeatable.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <span>

#include "core/Combinatoria.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tools/AlgebraSesion.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

using Apuesta = std::array<uint8_t, 7>;

// Flattens bets into the contiguous layout that `OperarSistemas` takes, seven bytes per bet, in
// the given order.
std::vector<uint8_t> Sistema(std::initializer_list<Apuesta> apuestas) {
    std::vector<uint8_t> s;
    for (const Apuesta& a : apuestas) s.insert(s.end(), a.begin(), a.end());
    return s;
}

// Inverse of `Sistema`. The integer division drops any tail shorter than seven bytes, so 15 bytes
// give 2 rows.
std::vector<Apuesta> Filas(const std::vector<uint8_t>& s) {
    std::vector<Apuesta> filas(s.size() / 7);
    for (size_t f = 0; f < filas.size(); ++f) std::copy_n(&s[f * 7], 7, filas[f].begin());
    return filas;
}

// A and B share four numbers and must stay apart. C and Cs have the same five numbers with other
// stars, so they count as the same bet when only numbers are compared.
const Apuesta A{1, 2, 3, 4, 5, 1, 2}, B{1, 2, 3, 4, 6, 3, 4}, C{10, 20, 30, 40, 50, 5, 6},
    Cs{10, 20, 30, 40, 50, 9, 11}, D{7, 8, 9, 10, 11, 1, 2};
// The result rows carry no stars before the star rule gives them.
Apuesta Sin(Apuesta a) {
    // Zeroing both star bytes lets expected rows compare equal to results whatever stars the
    // inputs had.
    a[5] = a[6] = 0;
    return a;
}

// One table row: the operation, the sort direction (true only in the descending sort case), the
// two flat systems and the expected rows.
struct CasoOperacion {
    const char* nombre;
    OperacionAlgebra operacion;
    bool descendente;
    std::vector<uint8_t> s1, s2;
    std::vector<Apuesta> esperado;
};

// Lets gtest print a failing parameter by its name instead of dumping the byte vectors.
void PrintTo(const CasoOperacion& c, std::ostream* os) {
    *os << c.nombre;
}

class Operaciones : public testing::TestWithParam<CasoOperacion> {};

// System 1 holds A twice; system 2 shares C with it (with other stars).
const std::vector<uint8_t> kS1 = Sistema({A, C, B, A}), kS2 = Sistema({D, Cs});

// The expectations fix the rules. Sumar keeps system 1 then system 2 with repeats.
// SumarSinRepetidas keeps the first bet of each set of numbers, so the second A and Cs go.
// Intersection and subtraction compare numbers only, keep system 1's order and repeats, and return
// rows with stars zeroed. The name generator turns `nombre` into the test name.
INSTANTIATE_TEST_SUITE_P(
    Algebra, Operaciones,
    testing::Values(
        CasoOperacion{"OrdenarAscendente",
                      OperacionAlgebra::Ordenar,
                      false,
                      kS1,
                      {},
                      {Sin(A), Sin(A), Sin(B), Sin(C)}},
        CasoOperacion{"OrdenarDescendente",
                      OperacionAlgebra::Ordenar,
                      true,
                      kS1,
                      {},
                      {Sin(C), Sin(B), Sin(A), Sin(A)}},
        CasoOperacion{"SumarDirecto",
                      OperacionAlgebra::Sumar,
                      false,
                      kS1,
                      kS2,
                      {Sin(A), Sin(C), Sin(B), Sin(A), Sin(D), Sin(C)}},
        CasoOperacion{"SumarSinRepetidas",
                      OperacionAlgebra::SumarSinRepetidas,
                      false,
                      kS1,
                      kS2,
                      {Sin(A), Sin(C), Sin(B), Sin(D)}},
        CasoOperacion{
            "InterseccionPorNumeros", OperacionAlgebra::Interseccion, false, kS1, kS2, {Sin(C)}},
        CasoOperacion{"InterseccionConservaRepetidas",
                      OperacionAlgebra::Interseccion,
                      false,
                      kS1,
                      Sistema({A}),
                      {Sin(A), Sin(A)}},
        CasoOperacion{"RestarConservaRepetidas",
                      OperacionAlgebra::Restar,
                      false,
                      kS1,
                      kS2,
                      {Sin(A), Sin(B), Sin(A)}},
        CasoOperacion{"RestarseASiMismo", OperacionAlgebra::Restar, false, kS1, kS1, {}}),
    [](const testing::TestParamInfo<CasoOperacion>& i) { return std::string(i.param.nombre); });

TEST_P(Operaciones, DanLasApuestasEnSuOrden) {
    const CasoOperacion& c = GetParam();
    EXPECT_EQ(Filas(OperarSistemas(c.operacion, c.descendente, c.s1, c.s2)), c.esperado);
}

// A plain model of each operation, compared on random systems with repeats.
std::vector<Apuesta> Modelo(OperacionAlgebra op, const std::vector<Apuesta>& s1,
                            const std::vector<Apuesta>& s2) {
    // The key is the five numbers alone, so stars never decide whether two bets match.
    auto clave = [](const Apuesta& a) { return std::vector<uint8_t>(a.begin(), a.begin() + 5); };
    auto esta = [&](const std::vector<Apuesta>& s, const Apuesta& a) {
        return std::any_of(s.begin(), s.end(),
                           [&](const Apuesta& b) { return clave(a) == clave(b); });
    };
    std::vector<Apuesta> r;
    // Additions walk system 1 then system 2. The repeat-free one pushes a row only when its
    // numbers are not yet in the result, so the first occurrence wins.
    if (op == OperacionAlgebra::Sumar || op == OperacionAlgebra::SumarSinRepetidas) {
        for (const auto* s : {&s1, &s2})
            for (const Apuesta& a : *s)
                if (op == OperacionAlgebra::Sumar || !esta(r, Sin(a))) r.push_back(Sin(a));
    } else {
        // Intersection keeps the rows of system 1 found in system 2, and subtraction keeps those
        // not found. Both keep duplicates within system 1.
        for (const Apuesta& a : s1)
            if (esta(s2, a) == (op == OperacionAlgebra::Interseccion)) r.push_back(Sin(a));
    }
    return r;
}

TEST(Algebra, CoincideConElModeloEnSistemasAlAzar) {
    Aleatorio azar(77);
    auto sistema = [&](int n) {
        std::vector<Apuesta> s;
        for (int i = 0; i < n; ++i) {
            // Drawing five of nine numbers gives only 126 distinct bets, so the larger systems are
            // bound to repeat bets.
            std::array<int, 9> lista{1, 2, 3, 4, 5, 6, 7, 8, 9};  // few numbers: many repeats
            azar.MezclaParcial(std::span<int>(lista), 5);
            std::sort(lista.begin(), lista.begin() + 5);
            Apuesta a{};
            for (int j = 0; j < 5; ++j)
                a[static_cast<size_t>(j)] = static_cast<uint8_t>(lista[static_cast<size_t>(j)]);
            a[5] = 1;
            // The second star varies between bets with the same numbers, which checks that
            // matching ignores stars.
            a[6] = static_cast<uint8_t>(azar.Posicion(11));
            s.push_back(a);
        }
        return s;
    };
    auto plano = [](const std::vector<Apuesta>& s) {
        std::vector<uint8_t> v;
        for (const Apuesta& a : s) v.insert(v.end(), a.begin(), a.end());
        return v;
    };
    for (int ronda = 0; ronda < 30; ++ronda) {
        // System 1 grows from 1 to 204 bets and system 2 from 0 to 145. Round 0 therefore covers
        // an empty system 2.
        const auto s1 = sistema(1 + ronda * 7), s2 = sistema(ronda * 5);
        for (OperacionAlgebra op : {OperacionAlgebra::Sumar, OperacionAlgebra::SumarSinRepetidas,
                                    OperacionAlgebra::Interseccion, OperacionAlgebra::Restar})
            ASSERT_EQ(Filas(OperarSistemas(op, false, plano(s1), plano(s2))), Modelo(op, s1, s2))
                << "round " << ronda << " operation " << static_cast<int>(op);
        // The expected ascending sort is `std::array`'s lexicographic order over the star-less
        // rows.
        auto ordenadas = s1;
        for (Apuesta& a : ordenadas) a = Sin(a);
        std::sort(ordenadas.begin(), ordenadas.end());
        ASSERT_EQ(Filas(OperarSistemas(OperacionAlgebra::Ordenar, false, plano(s1), {})),
                  ordenadas);
    }
}

// Star e sets bit e - 1, so `Estrellas({1, 2})` sets bits 0 and 1.
MarcasEstrellas Estrellas(std::initializer_list<int> lista) {
    MarcasEstrellas m;
    for (int e : lista) m.set(static_cast<size_t>(e - 1));
    return m;
}

// Each row gives the message code `ComprobarAlgebra` must return, where 0 means accepted. An empty
// system 1 wins over everything, then a missing system 2 for operations that use it, then the star
// checks. DosFijas refuses three or one marked stars. AlAzar refuses none. SinEstrellas refuses
// any marked star.
TEST(Algebra, ComprobacionesEnSuOrden) {
    using O = OperacionAlgebra;
    using R = ReglaEstrellas;
    struct Caso {
        O op;
        int32_t n1, n2;
        R regla;
        MarcasEstrellas estrellas;
        int16_t mensaje;
    };
    const Caso casos[] = {
        {O::Restar, 0, 0, R::SinEstrellas, Estrellas({1, 2}), 69},  // 69 before everything
        {O::Restar, 3, 0, R::SinEstrellas, Estrellas({1, 2}), 70},  // then 70, then the stars
        {O::Ordenar, 3, 0, R::DosFijas, Estrellas({1, 2}), 0},      // sorting needs no system 2
        {O::Sumar, 3, 2, R::DosFijas, Estrellas({1, 2, 3}), 66},
        {O::Sumar, 3, 2, R::DosFijas, Estrellas({1}), 67},
        {O::Sumar, 3, 2, R::AlAzar, Estrellas({}), 67},
        {O::Sumar, 3, 2, R::AlAzar, Estrellas({1, 5, 11}), 0},
        {O::Sumar, 3, 2, R::SinEstrellas, Estrellas({1, 2}), 68},
        {O::Sumar, 3, 2, R::SinEstrellas, Estrellas({}), 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(static_cast<int16_t>(ComprobarAlgebra(c.op, c.n1, c.n2, c.regla, c.estrellas)),
                  c.mensaje)
            << static_cast<int>(c.op) << " " << c.n1 << " " << c.n2 << " "
            << static_cast<int>(c.regla) << " " << c.estrellas;
}

TEST(Algebra, ReglasDeEstrellas) {
    const std::vector<uint8_t> base =
        OperarSistemas(OperacionAlgebra::Sumar, false, Sistema({A, B, C}), Sistema({D}));
    Aleatorio azar(5);
    auto fijas = base;
    // The stars are marked as 9 and 3, yet every row gets them ascending as 3 and 9.
    PonerEstrellasResultado(fijas, ReglaEstrellas::DosFijas, Estrellas({9, 3}), azar);
    for (const Apuesta& a : Filas(fijas))
        EXPECT_EQ((std::pair{a[5], a[6]}), (std::pair<uint8_t, uint8_t>{3, 9}));

    auto sin = fijas;
    // SinEstrellas clears the stars again, giving back exactly the star-less rows that
    // `OperarSistemas` produced.
    PonerEstrellasResultado(sin, ReglaEstrellas::SinEstrellas, {}, azar);
    EXPECT_EQ(sin, base);

    // Random: two different marked stars, ascending, and every marked star used.
    std::vector<uint8_t> muchas;
    // 300 copies of four rows give 1200 rows and 2400 star slots. Spread over three marked stars
    // that is 800 each, and the threshold of 600 leaves room for chance.
    for (int i = 0; i < 300; ++i) muchas.insert(muchas.end(), base.begin(), base.end());
    PonerEstrellasResultado(muchas, ReglaEstrellas::AlAzar, Estrellas({2, 5, 11}), azar);
    std::map<int, int> usos;
    for (const Apuesta& a : Filas(muchas)) {
        // Strictly less than checks both that the two stars differ and that they are ascending.
        EXPECT_LT(a[5], a[6]);
        ++usos[a[5]];
        ++usos[a[6]];
    }
    // Exactly three distinct stars show that only the marked ones are drawn.
    EXPECT_EQ(usos.size(), 3u);
    for (int e : {2, 5, 11}) EXPECT_GT(usos[e], 600) << e;  // 800 expected each
}

// The session: files in, refusals and saves out.
struct SesionAlgebraPrueba : testing::Test {
    // The temporary folder and everything `Fichero` writes into it are removed when each test
    // ends.
    QTemporaryDir carpeta;
    PlataformaGrabadora plataforma;
    DialogosFichero dialogos;
    Aleatorio azar{3};
    SesionAlgebra sesion;

    QString Fichero(const char* nombre, const QByteArray& texto) {
        return Escribir(carpeta, QString::fromLatin1(nombre), texto);
    }
};

TEST_F(SesionAlgebraPrueba, CargarSinEstrellasNoMarcaEstrellas) {
    // Bets 1-2-3-4-5 and 1-2-3-4-8 give six distinct numbers. Read with stars, the pairs 06-07 and
    // 09-10 add four stars. The return value is the number of bets loaded.
    const QString ruta = Fichero("s1.txt", "01 02 03 04 05 06 07\r\n01 02 03 04 08 09 10\r\n");
    EXPECT_EQ(sesion.Cargar(0, ruta, false, Idioma::Espanol, plataforma), 2);
    EXPECT_EQ(sesion.sistemas[0].Numeros().count(), 6u);
    EXPECT_EQ(sesion.sistemas[0].Estrellas().count(), 0u);
    EXPECT_EQ(sesion.Cargar(1, ruta, true, Idioma::Espanol, plataforma), 2);
    EXPECT_EQ(sesion.sistemas[1].Estrellas().count(), 4u);
    EXPECT_EQ(TituloEstrellas(4, Idioma::Ingles), u"4 Stars"_s);
    EXPECT_EQ(TituloNumeros(0, Idioma::Espanol), u"0 Números"_s);
}

// A computed result is dropped both by choosing another operation and by clearing system 2 with
// `Limpiar(1)`, even though system 2 was already empty. With no result, the text is empty.
TEST_F(SesionAlgebraPrueba, CargarLimpiarYCambiarDeOperacionOlvidanElResultado) {
    const QString ruta = Fichero("s1.txt", "01 02 03 04 05 06 07\r\n");
    sesion.Cargar(0, ruta, true, Idioma::Espanol, plataforma);
    ASSERT_TRUE(sesion.Calcular(Idioma::Espanol, plataforma, azar));
    EXPECT_TRUE(sesion.HayResultado());
    sesion.ElegirOperacion(OperacionAlgebra::Sumar);
    EXPECT_FALSE(sesion.HayResultado());
    sesion.ElegirOperacion(OperacionAlgebra::Ordenar);
    ASSERT_TRUE(sesion.Calcular(Idioma::Espanol, plataforma, azar));
    sesion.Limpiar(1);
    EXPECT_FALSE(sesion.HayResultado());
    EXPECT_EQ(sesion.TextoResultado(Idioma::Espanol, QLocale::c()), QString());
}

// Three refusals in turn, each shown with the error icon: calculating with no system 1,
// intersecting with no system 2, and the star-free rule while stars remain marked.
TEST_F(SesionAlgebraPrueba, RechazosMuestranSuMensaje) {
    EXPECT_FALSE(sesion.Calcular(Idioma::Ingles, plataforma, azar));
    sesion.Cargar(0, Fichero("s1.txt", "01 02 03 04 05 06 07\r\n"), true, Idioma::Ingles,
                  plataforma);
    sesion.ElegirOperacion(OperacionAlgebra::Interseccion);
    EXPECT_FALSE(sesion.Calcular(Idioma::Ingles, plataforma, azar));
    sesion.regla = ReglaEstrellas::SinEstrellas;  // stars 1 and 2 still marked
    sesion.ElegirOperacion(OperacionAlgebra::Ordenar);
    EXPECT_FALSE(sesion.Calcular(Idioma::Ingles, plataforma, azar));
    EXPECT_EQ(plataforma.Textos(),
              (QStringList{Mensaje(Msj::SistemaUnoVacio, Idioma::Ingles),
                           Mensaje(Msj::SistemaDosVacio, Idioma::Ingles),
                           Mensaje(Msj::SeleccionarCeroEstrellas, Idioma::Ingles)}));
    for (const auto& m : plataforma.mensajes) EXPECT_EQ(m.icono, Icono::Error);
}

// Saving with no result and saving an empty result (a system minus itself) are refused with
// different messages. After that, a real result goes through the queued path.
TEST_F(SesionAlgebraPrueba, GuardarPide64Luego65YEscribeUnFicheroQueSeImporta) {
    const QString s1 = Fichero("s1.txt", "01 02 03 04 05 06 07\r\n10 20 30 40 50 01 02\r\n");
    const QString s2 = Fichero("s2.txt", "0102030405\r\n");
    EXPECT_FALSE(sesion.Guardar(Idioma::Espanol, dialogos, plataforma));
    sesion.Cargar(0, s1, true, Idioma::Espanol, plataforma);
    sesion.Cargar(1, s1, true, Idioma::Espanol, plataforma);
    sesion.ElegirOperacion(OperacionAlgebra::Restar);
    ASSERT_TRUE(sesion.Calcular(Idioma::Espanol, plataforma, azar));
    EXPECT_FALSE(sesion.Guardar(Idioma::Espanol, dialogos, plataforma));
    EXPECT_EQ(plataforma.Textos(),
              (QStringList{Mensaje(Msj::SinSistemaParaGuardar, Idioma::Espanol),
                           Mensaje(Msj::SistemaResultanteVacio, Idioma::Espanol)}));

    // The second system is written without spaces and loaded without stars. Removing 01-05 leaves
    // only the second bet, which then gets the marked stars 04 and 08.
    sesion.Cargar(1, s2, false, Idioma::Espanol, plataforma);
    sesion.estrellasResultado = Estrellas({4, 8});
    ASSERT_TRUE(sesion.Calcular(Idioma::Espanol, plataforma, azar));
    const QString salida = carpeta.filePath(u"res.txt"_s);
    // The queued path answers the save dialog that the recording platform is asked for.
    plataforma.rutasGuardar.enqueue(salida);
    std::vector<int64_t> progreso;
    ASSERT_TRUE(sesion.Guardar(Idioma::Espanol, dialogos, plataforma,
                               [&](int64_t n) { progreso.push_back(n); }));
    EXPECT_EQ(Leer(salida), QByteArray("10 20 30 40 50 04 08\r\n"));
    // The progress callback ends at 1, the count of bets written.
    EXPECT_EQ(progreso.back(), 1);
    EXPECT_EQ(plataforma.dialogos.last().filtros, FiltrosASCII(Idioma::Espanol));

    // With the star-free rule and no marked stars, the saved line holds only the five numbers.
    sesion.regla = ReglaEstrellas::SinEstrellas;
    sesion.estrellasResultado.reset();
    ASSERT_TRUE(sesion.Calcular(Idioma::Espanol, plataforma, azar));
    plataforma.rutasGuardar.enqueue(salida);
    ASSERT_TRUE(sesion.Guardar(Idioma::Espanol, dialogos, plataforma));
    EXPECT_EQ(Leer(salida), QByteArray("10 20 30 40 50\r\n"));
}

// Builds 1003 bets by rank, with rank 1 giving 01 02 03 04 05. The shown text has a header with
// the locale-grouped total, a blank line, the first 1000 rows and one line naming the 3 left out,
// hence 2 + 1000 + 1 line ends.
TEST_F(SesionAlgebraPrueba, ElTextoDelResultadoMuestraLasPrimeras1000) {
    QByteArray texto;
    for (int r = 1; r <= 1003; ++r) {
        uint8_t a[5];
        CombinacionDeRango(r, 5, 50, a);
        // Numbers are zero-padded to two digits, as in the files the session reads.
        for (uint8_t v : a) texto += QByteArray::number(v).rightJustified(2, '0') + ' ';
        texto += "01 02\r\n";
    }
    sesion.Cargar(0, Fichero("s1.txt", texto), true, Idioma::Espanol, plataforma);
    ASSERT_TRUE(sesion.Calcular(Idioma::Espanol, plataforma, azar));
    const QString es =
        sesion.TextoResultado(Idioma::Espanol, QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_TRUE(
        es.startsWith(u"Apuestas del sistema resultante: 1.003\r\n\r\n01 02 03 04 05 01 02\r\n"_s))
        << es.left(80).toStdString();
    EXPECT_TRUE(es.endsWith(u"... y 3 apuestas más\r\n"_s));
    EXPECT_EQ(es.count(u"\r\n"_s), 2 + 1000 + 1);
    const QString en = sesion.TextoResultado(Idioma::Ingles, QLocale::c());
    EXPECT_TRUE(en.startsWith(u"Tickets of the final system: 1,003\r\n"_s));
    EXPECT_TRUE(en.endsWith(u"... and 3 more tickets\r\n"_s));
}

}  // namespace
