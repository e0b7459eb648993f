/*
 * Tests translation of an own system: a source set of bets has its numbers and stars mapped onto
 * target numbers and stars, either smallest to smallest or by an order the user chooses.
 * ComprobarTraduccion runs its checks first and returns a message code, and 0 lets the translation
 * go ahead. The fixture tests drive SesionSistemasPropios through a recording platform, which
 * queues the answers and save paths and keeps every message and edited file. They cover loading a
 * source file, choosing order entries, reading targets from an XML base, and the show, save and
 * translate paths.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tools/SistemasPropiosSesion.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// Same bit rule as in the other test files: value v sets bit v-1. N and E bind it to the number
// and star bitset types.
template <typename Marcas>
Marcas Marcar(std::initializer_list<int> lista) {
    Marcas m;
    for (int v : lista) m.set(static_cast<size_t>(v - 1));
    return m;
}
const auto N = Marcar<MarcasNumeros>;
const auto E = Marcar<MarcasEstrellas>;

TEST(SistemasPropios, LineasDeFrecuencia) {
    struct Caso {
        int valor, veces, total;
        QLocale locale;
        QString linea;
    };
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    // Worked percentages: 3/10 is 30; 1/3 is 33.33; 2/3 is 66.666…, which rounds to 66.67; 1/8 is
    // 12.5; 7/7 is 100.
    const Caso casos[] = {
        {7, 3, 10, QLocale::c(), u"07-30%\r\n"_s},    // no trailing zeros, no separator
        {3, 1, 3, QLocale::c(), u"03-33.33%\r\n"_s},  // rounded to 2 decimals
        {3, 2, 3, QLocale::c(), u"03-66.67%\r\n"_s},
        {11, 1, 8, QLocale::c(), u"11-12.5%\r\n"_s},
        {50, 7, 7, QLocale::c(), u"50-100%\r\n"_s},
        {3, 1, 3, es, u"03-33,33%\r\n"_s},  // the user's decimal separator
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LineaFrecuencia(c.valor, c.veces, c.total, c.locale), c.linea) << c.valor;

    // Indexed by star value, with index 0 unused. Only non-zero entries print: 5 of 10 gives 50%
    // and 10 of 10 gives 100%.
    std::array<int32_t, kMaxEstrellas + 1> estrellas{};  // a star counter: 1..12
    estrellas[2] = 5;
    estrellas[10] = 10;
    EXPECT_EQ(LineasFrecuencia(estrellas, 10, QLocale::c()), u"02-50%\r\n10-100%\r\n"_s);
}

// Source numbers 3, 8, 15, 22, 40, 41 and stars 1, 2.
const std::vector<uint8_t> kOrigen = {3, 8,  15, 22, 40, 1, 2,  //
                                      8, 15, 22, 40, 41, 2, 1,  //
                                      3, 15, 22, 40, 41, 1, 1};

// Three bets over six source numbers and stars 1 and 2. The last three fields are false,
// value-initialised and false; the tests set eligeOrden, orden and sobrantes by name afterwards.
DatosTraduccion Datos(MarcasNumeros destino, MarcasEstrellas destinoEstrellas) {
    return {3, N({3, 8, 15, 22, 40, 41}), destino, E({1, 2}), destinoEstrellas, false, {}, false};
}

// The k-th smallest source goes to the k-th smallest target; with two more
// targets accepted as left over, the largest targets are in no bet.
TEST(SistemasPropios, TraduccionPorDefectoDelMenorAlMenor) {
    // Eight targets for six sources, accepted as left over. The six smallest (1..12) are used, and
    // 20 and 30 stay in no bet.
    DatosTraduccion sobrantes = Datos(N({1, 2, 5, 9, 10, 12, 20, 30}), E({4, 7}));
    sobrantes.sobrantes = true;
    for (const DatosTraduccion& d : {Datos(N({1, 2, 5, 9, 10, 12}), E({4, 7})), sobrantes}) {
        SCOPED_TRACE(d.numerosDestino.count());
        ASSERT_EQ(ComprobarTraduccion(d), Msj::Ninguno);
        const Traduccion t = ConstruirTraduccion(d);
        // The tables are indexed by source value: 3→1, 8→2, 15→5, 22→9, 40→10, 41→12.
        const std::pair<int, int> pares[] = {{3, 1}, {8, 2}, {15, 5}, {22, 9}, {40, 10}, {41, 12}};
        for (auto [s, dd] : pares) EXPECT_EQ(t.TablaNumeros[static_cast<size_t>(s)], dd) << s;
        // Star 1 maps to 4 and star 2 to 7, so the third bet's stars 1,1 become 4,4.
        EXPECT_EQ(t.TablaEstrellas[1], 4);
        EXPECT_EQ(t.TablaEstrellas[2], 7);
        EXPECT_EQ(Traducir(kOrigen, t), (std::vector<uint8_t>{1, 2, 5, 9,  10, 4, 7,  //
                                                              2, 5, 9, 10, 12, 4, 7,  //
                                                              1, 5, 9, 10, 12, 4, 4}));
    }
}

// The command line names the counts where the window names its colours.
TEST(SistemasPropios, RechazoEnLaLineaDeOrdenes) {
    // Eight target numbers against six source numbers, and three target stars against two. The
    // command-line texts name these counts, while DestinoSinOrigen keeps the plain Mensaje text.
    const DatosTraduccion d = Datos(N({1, 2, 3, 4, 5, 6, 7, 8}), E({1, 2, 3}));
    const struct {
        Msj mensaje;
        Idioma idioma;
        QString texto;
    } casos[] = {
        {Msj::DestinoNumerosDistinto, Idioma::Ingles,
         u"ERROR: 8 target numbers, but the source system uses 6"_s},
        {Msj::DestinoNumerosDistinto, Idioma::Espanol,
         u"ERROR: 8 números destino y el sistema origen usa 6"_s},
        {Msj::DestinoEstrellasDistinto, Idioma::Ingles,
         u"ERROR: 3 target stars, but the source system uses 2"_s},
        {Msj::DestinoSinOrigen, Idioma::Ingles, Mensaje(Msj::DestinoSinOrigen, Idioma::Ingles)},
    };
    for (const auto& c : casos) EXPECT_EQ(TextoRechazoLinea(c.mensaje, d, c.idioma), c.texto);
    EXPECT_FALSE(
        TextoRechazoLinea(Msj::DestinoNumerosDistinto, d, Idioma::Ingles).contains(u"red"_s));
}

TEST(SistemasPropios, OrdenElegidoYApuestasReordenadas) {
    DatosTraduccion d = Datos(N({1, 2, 5, 9, 10, 12}), E({4, 7}));
    // Each orden entry is indexed by target-1 and holds the source value for that target; 0 is
    // "---".
    d.eligeOrden = true;
    // Target d gets source orden[d-1]: 41->1, 40->2, 22->5, 15->9, 8->10, 3->12; 2->4, 1->7.
    d.orden.numeros[0] = 41, d.orden.numeros[1] = 40, d.orden.numeros[4] = 22;
    d.orden.numeros[8] = 15, d.orden.numeros[9] = 8, d.orden.numeros[11] = 3;
    d.orden.estrellas[3] = 2, d.orden.estrellas[6] = 1;
    ASSERT_EQ(ComprobarTraduccion(d), Msj::Ninguno);
    // The first bet 3,8,15,22,40 maps to 12,10,9,5,2 and is sorted to 2,5,9,10,12, with stars 1,2
    // giving 7,4, sorted 4,7. The third bet's stars 1,1 give 7,7.
    EXPECT_EQ(Traducir(kOrigen, ConstruirTraduccion(d)),
              (std::vector<uint8_t>{2, 5, 9, 10, 12, 4, 7,  //
                                    1, 2, 5, 9,  10, 4, 7,  //
                                    1, 2, 5, 9,  12, 7, 7}));
}

TEST(SistemasPropios, ComprobacionesEnSuOrden) {
    struct Caso {
        const char* que;
        DatosTraduccion datos;
        int16_t mensaje;
    };
    // vacio has zero bets and mismatched counts, yet it gets 32, so the zero-bets check runs
    // first.
    DatosTraduccion vacio = Datos(N({1}), E({}));
    vacio.apuestas = 0;
    DatosTraduccion sinOrigen = Datos(N({1, 2, 5, 9, 10, 12}), E({4, 7}));
    sinOrigen.eligeOrden = true;
    // Targets 1,2,5,9,10,12 get 3,8,15,22,40,41; only target star 4 is chosen, so target star 7 is
    // left without a source (35).
    sinOrigen.orden.numeros = {3, 8, 0, 0, 15, 0, 0, 0, 22, 40, 0, 41};
    sinOrigen.orden.estrellas[3] = 1;  // target star 7 still on "---"
    DatosTraduccion repetido = sinOrigen;
    // Target stars 4 and 7 both take source 1 (37). numeroRepetido fixes the stars with 2 and
    // gives targets 1 and 2 the same number 3 (36).
    repetido.orden.estrellas[6] = 1;
    DatosTraduccion numeroRepetido = repetido;
    numeroRepetido.orden.estrellas[6] = 2;
    numeroRepetido.orden.numeros[1] = 3;
    // Eight targets for six sources: refused unless the two left over are
    // accepted; fewer targets stay refused. With a chosen order, the two
    // left over stay on "---" but every source needs its target.
    DatosTraduccion ocho = Datos(N({1, 2, 3, 4, 5, 6, 7, 8}), E({1, 2}));
    DatosTraduccion ochoAceptados = ocho;
    ochoAceptados.sobrantes = true;
    DatosTraduccion cincoAceptados = Datos(N({1, 2, 3, 4, 5}), E({1, 2}));
    cincoAceptados.sobrantes = true;
    DatosTraduccion ochoConOrden = ochoAceptados;
    ochoConOrden.eligeOrden = true;
    // Targets 2 and 7 stay on "---" and all six sources are used once, so it passes. Clearing
    // target 1 leaves source 41 without a target (35).
    ochoConOrden.orden.numeros = {41, 0, 40, 22, 15, 8, 0, 3};
    ochoConOrden.orden.estrellas = {2, 1};
    DatosTraduccion ochoSinUnOrigen = ochoConOrden;
    ochoSinUnOrigen.orden.numeros[0] = 0;  // source 41 has no target
    const Caso casos[] = {
        {"0 bets first", vacio, 32},
        {"6 source numbers, 5 targets", Datos(N({1, 2, 3, 4, 5}), E({1, 2})), 33},
        {"8 targets, not accepted", ocho, 33},
        {"8 targets, accepted", ochoAceptados, 0},
        {"5 targets, accepted", cincoAceptados, 33},
        {"8 targets, chosen order", ochoConOrden, 0},
        {"8 targets, a source without target", ochoSinUnOrigen, 35},
        {"stars differ", Datos(N({1, 2, 3, 4, 5, 6}), E({1, 2, 3})), 34},
        {"target without source", sinOrigen, 35},
        {"star chosen twice", repetido, 37},
        {"number chosen twice", numeroRepetido, 36},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(static_cast<int16_t>(ComprobarTraduccion(c.datos)), c.mensaje) << c.que;
}

TEST(SistemasPropios, AzarMarcaXNumerosDistintos) {
    Aleatorio azar(9);
    for (int x : {1, 5, 50}) EXPECT_EQ(NumerosAlAzar(x, azar).count(), static_cast<size_t>(x));
}

struct SesionPropiosPrueba : testing::Test {
    QTemporaryDir carpeta;
    PlataformaGrabadora plataforma;
    DialogosFichero dialogos;
    SesionSistemasPropios sesion;

    // Ten bets: three hold 07 and star 2, seven hold 08 and star 3. All ten hold 10, 20, 30, 40
    // and star 1, which gives 30% and 70% for 7 and 8.
    QString Origen() {
        // Number 7 in 3 of 10 bets.
        QByteArray texto;
        for (int i = 0; i < 10; ++i)
            texto += (i < 3 ? "07 10 20 30 40 01 02\r\n" : "08 10 20 30 40 01 03\r\n");
        return Escribir(carpeta, u"origen.txt"_s, texto);
    }
};

TEST_F(SesionPropiosPrueba, CargarMuestraFrecuenciasYReiniciaElOrden) {
    sesion.eligeOrden = true;
    sesion.orden.numeros[0] = 7;
    // Loading clears a chosen order set beforehand and turns eligeOrden off; it returns the 10
    // bets read.
    ASSERT_EQ(sesion.CargarOrigen(Origen(), Idioma::Espanol, plataforma), 10);
    EXPECT_FALSE(sesion.eligeOrden);
    EXPECT_EQ(sesion.orden.numeros[0], 0);
    EXPECT_EQ(sesion.PorcentajesNumeros(QLocale::c()),
              u"07-30%\r\n08-70%\r\n10-100%\r\n20-100%\r\n30-100%\r\n40-100%\r\n"_s);
    EXPECT_EQ(sesion.PorcentajesEstrellas(QLocale::c()), u"01-100%\r\n02-30%\r\n03-70%\r\n"_s);
    // Six distinct numbers across the file: 7, 8, 10, 20, 30, 40.
    EXPECT_EQ(sesion.origen.Numeros().count(), 6u);

    // A file that does not import leaves the source empty.
    sesion.CargarOrigen(Escribir(carpeta, u"malo.txt"_s, "01 02 03\r\n"), Idioma::Espanol,
                        plataforma);
    EXPECT_EQ(sesion.origen.cantidad, 0);
    EXPECT_TRUE(sesion.PorcentajesNumeros(QLocale::c()).isEmpty());
}

TEST_F(SesionPropiosPrueba, ElegirUnOrigenYaElegidoDa36Y37) {
    // The first argument is the target and the second the source. 0 ("---") may repeat, but source
    // 7 taken again is refused: the entry goes back to 0 and a message is recorded. Stars follow
    // the same rule.
    EXPECT_TRUE(sesion.ElegirOrigenNumero(1, 7, Idioma::Ingles, plataforma));
    EXPECT_TRUE(sesion.ElegirOrigenNumero(2, 0, Idioma::Ingles, plataforma));
    EXPECT_TRUE(
        sesion.ElegirOrigenNumero(3, 0, Idioma::Ingles, plataforma));  // "---" twice is fine
    EXPECT_FALSE(sesion.ElegirOrigenNumero(4, 7, Idioma::Ingles, plataforma));
    EXPECT_EQ(sesion.orden.numeros[3], 0);  // back to "---"
    EXPECT_TRUE(sesion.ElegirOrigenEstrella(1, 2, Idioma::Ingles, plataforma));
    EXPECT_FALSE(sesion.ElegirOrigenEstrella(2, 2, Idioma::Ingles, plataforma));
    EXPECT_EQ(plataforma.Textos(),
              (QStringList{Mensaje(Msj::NumeroOrigenRepetido, Idioma::Ingles),
                           Mensaje(Msj::EstrellaOrigenRepetida, Idioma::Ingles)}));
}

TEST_F(SesionPropiosPrueba, DestinosDesdeUnaBase) {
    // The previous targets 49 and 11 are replaced, not merged, by what the base holds.
    sesion.numerosDestino = N({49});
    sesion.estrellasDestino = E({11});
    // From '3,x,51,7,,0' only 3 and 7 become targets, and from '2,12,10' the stars 2 and 10 do;
    // star 12 is dropped here without juego(12).
    const QByteArray bueno =
        "<XML><BASE><COMBINACION><Base_Numeros numeros='3,x,51,7,,0'/>"
        "<BASE_ESTRELLAS estrellas='2,12,10'/></COMBINACION></BASE></XML>";
    EXPECT_TRUE(sesion.DestinosDesdeBase(Escribir(carpeta, u"b.xml"_s, bueno), Idioma::Espanol,
                                         plataforma));
    EXPECT_EQ(sesion.numerosDestino, N({3, 7}));
    EXPECT_EQ(sesion.estrellasDestino, E({2, 10}));

    const QByteArray sinCombinacion = "<XML><BASE><Otra a='1'/></BASE></XML>";
    // A base without COMBINACION still succeeds and leaves the targets as they were.
    EXPECT_TRUE(sesion.DestinosDesdeBase(Escribir(carpeta, u"c.xml"_s, sinCombinacion),
                                         Idioma::Espanol, plataforma));
    EXPECT_EQ(sesion.numerosDestino, N({3, 7}));  // unchanged

    // Truncated XML fails with ErrorAbrirFichero shown with the error icon.
    EXPECT_FALSE(sesion.DestinosDesdeBase(Escribir(carpeta, u"d.xml"_s, "<XML><BASE>"),
                                          Idioma::Espanol, plataforma));
    EXPECT_EQ(plataforma.Textos(), QStringList{Mensaje(Msj::ErrorAbrirFichero, Idioma::Espanol)});
    EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Error);
}

TEST_F(SesionPropiosPrueba, SalidasComprobadasTraducidasYGuardadas) {
    // Each refused Ver or Guardar records one message: no bets, five targets for six numbers, zero
    // target stars for three source stars, then a chosen order left all on "---".
    EXPECT_FALSE(sesion.Ver(Idioma::Espanol, plataforma));  // 32
    sesion.CargarOrigen(Origen(), Idioma::Espanol, plataforma);
    sesion.numerosDestino = N({1, 2, 3, 4, 5});
    EXPECT_FALSE(sesion.Ver(Idioma::Espanol, plataforma));  // 33
    sesion.numerosDestino = N({1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(sesion.Guardar(Idioma::Espanol, dialogos, plataforma));  // 34
    sesion.estrellasDestino = E({9, 10, 11});
    sesion.AlternarElegirOrden();
    EXPECT_FALSE(sesion.Ver(Idioma::Espanol, plataforma));  // 35
    EXPECT_EQ(plataforma.Textos(),
              (QStringList{Mensaje(Msj::CeroApuestasImportadas, Idioma::Espanol),
                           Mensaje(Msj::DestinoNumerosDistinto, Idioma::Espanol),
                           Mensaje(Msj::DestinoEstrellasDistinto, Idioma::Espanol),
                           Mensaje(Msj::DestinoSinOrigen, Idioma::Espanol)}));
    // No file is opened for editing while the checks refuse.
    EXPECT_TRUE(plataforma.editados.isEmpty());

    sesion.AlternarElegirOrden();
    ASSERT_TRUE(sesion.Ver(Idioma::Espanol, plataforma));
    ASSERT_EQ(plataforma.editados.size(), 1);
    // Sources 7,8,10,20,30,40 map to 1..6 and stars 1,2,3 map to 9,10,11. The three 07 bets become
    // 01 03 04 05 06 09 10 and the seven 08 bets become 02 03 04 05 06 09 11.
    const QByteArray esperado = QByteArray("01 03 04 05 06 09 10\r\n").repeated(3) +
                                QByteArray("02 03 04 05 06 09 11\r\n").repeated(7);
    EXPECT_EQ(Leer(plataforma.editados[0]), esperado);
    EXPECT_TRUE(plataforma.editados[0].endsWith(u"ZORVAN_SISTEMA_PROPIO.txt"_s));

    const QString salida = carpeta.filePath(u"destino.txt"_s);
    // The queued path answers the save dialog.
    plataforma.rutasGuardar.enqueue(salida);
    ASSERT_TRUE(sesion.Guardar(Idioma::Espanol, dialogos, plataforma));
    EXPECT_EQ(Leer(salida), esperado);

    // Closing clears both the translated bets and the loaded source.
    sesion.Cerrar();
    EXPECT_TRUE(sesion.ApuestasDestino().empty());
    EXPECT_EQ(sesion.origen.cantidad, 0);
}

// A user's file onto more targets than its numbers: the question first; No
// keeps the refusal (33), Yes translates onto the smallest targets.
TEST_F(SesionPropiosPrueba, DestinosSobrantesTrasLaPregunta) {
    sesion.CargarOrigen(Origen(), Idioma::Ingles, plataforma);
    sesion.numerosDestino = N({1, 2, 3, 4, 5, 6, 7, 8});
    sesion.estrellasDestino = E({9, 10, 11});
    // Each Traducir asks the question and takes the next answer. No gives the refusal message
    // (33), so three messages are recorded: question, refusal, question. Yes translates onto
    // targets 1..6, leaving 7 and 8 unused.
    plataforma.respuestas.enqueue(Respuesta::No);
    plataforma.respuestas.enqueue(Respuesta::Si);
    EXPECT_FALSE(sesion.Traducir(Idioma::Ingles, plataforma));
    ASSERT_TRUE(sesion.Traducir(Idioma::Ingles, plataforma));
    const QString pregunta = PreguntaDestinosSobrantes(sesion.Datos(), Idioma::Ingles);
    EXPECT_TRUE(
        pregunta.startsWith(u"The source system uses 6 numbers and there are 8 target "
                            u"numbers: 2 will not be in any ticket."_s));
    ASSERT_EQ(plataforma.mensajes.size(), 3);
    EXPECT_EQ(plataforma.mensajes[0].texto, pregunta);
    EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Pregunta);
    EXPECT_EQ(plataforma.mensajes[1].texto, Mensaje(Msj::DestinoNumerosDistinto, Idioma::Ingles));
    EXPECT_EQ(plataforma.mensajes[2].texto, pregunta);
    // Holds the expected first bet and last bet only, compared against the two ends of the ten
    // translated bets.
    const std::vector<uint8_t> esperado = {1, 3, 4, 5, 6, 9, 10, 2, 3, 4, 5, 6, 9, 11};
    EXPECT_TRUE(
        std::equal(esperado.begin(), esperado.begin() + 7, sesion.ApuestasDestino().begin()));
    EXPECT_TRUE(
        std::equal(esperado.begin() + 7, esperado.end(), sesion.ApuestasDestino().end() - 7));
}

}  // namespace
