// Which slips a job prints and which bets each carries; the checks of the
// slip and margin boxes with their messages; the header texts; the summary.
#include <gtest/gtest.h>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "core/Version.h"
#include "print/Boletos.h"
#include "print/GeometriaBoleto.h"
#include "print/TrabajoImpresion.h"

namespace zorvandia {
namespace {

using namespace Qt::StringLiterals;

// NumeroBoletos divides bets by bets per slip and rounds up: 23 bets of 5 need 4 full slips plus
// one with 3, so 5; 25 give exactly 5; 7 by 2 give 4; no bets give no slips.
TEST(Boletos, NumeroDeBoletosRedondeaHaciaArriba) {
    EXPECT_EQ(NumeroBoletos(23, 5), 5);
    EXPECT_EQ(NumeroBoletos(25, 5), 5);
    EXPECT_EQ(NumeroBoletos(7, 2), 4);
    EXPECT_EQ(NumeroBoletos(3, 1), 3);
    EXPECT_EQ(NumeroBoletos(0, 5), 0);
}

// Each planned slip holds its number, its first bet counted from 1, and how many bets it carries:
// slip 5 starts at bet (5 - 1) * 5 + 1 = 21 and takes the 23 - 20 = 3 left.
TEST(Boletos, VeintitresApuestasDeCincoEnCincoDejanTresEnElQuinto) {
    const auto plan = PlanificarBoletos({1, 5, 0}, 5, 23);
    ASSERT_EQ(plan.size(), 5u);
    EXPECT_EQ(plan[0], (BoletoPlanificado{1, 1, 5}));
    EXPECT_EQ(plan[4], (BoletoPlanificado{5, 21, 3}));
}

// The third field of a range is the number of bets before its first slip: for slip 3 at 2 a slip
// that is (3 - 1) * 2 = 4, so the planned slip starts at bet 5 and carries bets 5 and 6 of the 9.
TEST(Boletos, ElTercerBoletoDeDosEnDosLlevaLasApuestasCincoYSeis) {
    RechazoTramo rechazo;
    TextosBoletos textos;
    textos.numero = u"3"_s;
    const auto tramo = TramoUnBoleto(textos, NumeroBoletos(9, 2), 2, Idioma::Espanol, rechazo);
    ASSERT_TRUE(tramo);
    EXPECT_EQ(*tramo, (TramoBoletos{3, 3, 4}));
    const auto plan = PlanificarBoletos(*tramo, 2, 9);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0], (BoletoPlanificado{3, 5, 2}));
}

// In interval mode the texts give slips 2 to 3, and the third text, the single slip number, has no
// effect; (2 - 1) * 5 = 5 bets come before, and with 12 bets slip 3 starts at bet 11 and carries
// the 12 - 10 = 2 left.
TEST(Boletos, UnIntervaloEmpiezaTrasLasApuestasDeLosBoletosAnteriores) {
    RechazoTramo rechazo;
    TextosBoletos textos{u"2"_s, u"3"_s, u"1"_s};
    const auto tramo = TramoIntervalo(textos, 5, 5, Idioma::Espanol, rechazo);
    ASSERT_TRUE(tramo);
    EXPECT_EQ(*tramo, (TramoBoletos{2, 3, 5}));
    EXPECT_EQ(PlanificarBoletos(*tramo, 5, 12).back(), (BoletoPlanificado{3, 11, 2}));
}

// One row of the refusal table: mensaje is worded for N = 5 slips, foco is the field that must get
// focus, and seleccionar tells whether its text is selected.
struct CasoRechazo {
    const char* nombre;
    ModoBoletos modo;
    TextosBoletos textos;
    QString mensaje;  // N = 5
    CampoBoleto foco;
    bool seleccionar;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const CasoRechazo& c, std::ostream* os) {
    *os << c.nombre;
}

class RechazosDeTramo : public ::testing::TestWithParam<CasoRechazo> {};

// Each refusal must return no range, record exactly one message with the error icon, and report in
// rechazo the field to focus and whether to select it.
TEST_P(RechazosDeTramo, MuestraElMensajeConErrorYNoImprime) {
    const CasoRechazo& c = GetParam();
    PlataformaGrabadora plataforma;
    RechazoTramo rechazo;
    EXPECT_FALSE(PedirTramo(c.modo, c.textos, 5, 5, Idioma::Espanol, plataforma, rechazo));
    ASSERT_EQ(plataforma.mensajes.size(), 1);
    EXPECT_EQ(plataforma.mensajes[0].texto, c.mensaje);
    EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Error);
    EXPECT_EQ(rechazo.foco, c.foco);
    EXPECT_EQ(rechazo.seleccionar, c.seleccionar);
}

const QString k46 = u"ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y 5"_s;
const QString k42 = u"ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y 5"_s;
const QString k47 = u"ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS"_s;

// An interval that is reversed, passes N or starts at 0 gets k46 with the first field selected; an
// empty first field gets k47 without selection; a single slip of 0, above N, empty or twenty
// digits long gets k42 on the number field. The last lambda names each instance after nombre.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazosDeTramo,
    ::testing::Values(
        CasoRechazo{"intervalo_al_reves",
                    ModoBoletos::Intervalo,
                    {u"3"_s, u"2"_s, {}},
                    k46,
                    CampoBoleto::Primero,
                    true},
        CasoRechazo{"intervalo_pasa_de_n",
                    ModoBoletos::Intervalo,
                    {u"2"_s, u"6"_s, {}},
                    k46,
                    CampoBoleto::Primero,
                    true},
        CasoRechazo{"intervalo_desde_cero",
                    ModoBoletos::Intervalo,
                    {u"0"_s, u"2"_s, {}},
                    k46,
                    CampoBoleto::Primero,
                    true},
        CasoRechazo{"intervalo_vacio",
                    ModoBoletos::Intervalo,
                    {u""_s, u"2"_s, {}},
                    k47,
                    CampoBoleto::Primero,
                    false},
        CasoRechazo{"uno_cero", ModoBoletos::Uno, {{}, {}, u"0"_s}, k42, CampoBoleto::Numero, true},
        CasoRechazo{
            "uno_pasa_de_n", ModoBoletos::Uno, {{}, {}, u"6"_s}, k42, CampoBoleto::Numero, true},
        CasoRechazo{"uno_vacio", ModoBoletos::Uno, {{}, {}, u""_s}, k42, CampoBoleto::Numero, true},
        CasoRechazo{"uno_enorme",
                    ModoBoletos::Uno,
                    {{}, {}, u"99999999999999999999"_s},
                    k42,
                    CampoBoleto::Numero,
                    true}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// Printing every slip asks a question first: with no answer queued the first call returns no
// range, and after Si is queued the second returns slips 1 to 5 with no bets before them; both
// calls record the question.
TEST(Boletos, TodosLosBoletosPreguntanAntes) {
    PlataformaGrabadora plataforma;
    RechazoTramo rechazo;
    EXPECT_FALSE(PedirTramo(ModoBoletos::Todos, {}, 5, 5, Idioma::Ingles, plataforma, rechazo));
    plataforma.respuestas.enqueue(Respuesta::Si);
    EXPECT_EQ(PedirTramo(ModoBoletos::Todos, {}, 5, 5, Idioma::Ingles, plataforma, rechazo),
              (TramoBoletos{1, 5, 0}));
    ASSERT_EQ(plataforma.mensajes.size(), 2);
    EXPECT_EQ(plataforma.mensajes[0].texto, u"DO YOU WISH TO PRINT ALL TICKETS ?"_s);
    EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Pregunta);
}

// "4" of 5 advances to "5" without a message, while the last slip, an empty text and "0" each
// return nothing and record one error, three in all.
TEST(Boletos, SiguienteBoletoAvanzaHastaElUltimo) {
    PlataformaGrabadora plataforma;
    EXPECT_EQ(SiguienteBoleto(u"4"_s, 5, Idioma::Espanol, plataforma), u"5"_s);
    EXPECT_TRUE(plataforma.mensajes.isEmpty());
    for (const QString& texto : {u"5"_s, u""_s, u"0"_s}) {
        EXPECT_FALSE(SiguienteBoleto(texto, 5, Idioma::Espanol, plataforma)) << texto.toStdString();
    }
    ASSERT_EQ(plataforma.mensajes.size(), 3);
    EXPECT_EQ(plataforma.mensajes[0].texto, u"ERROR: NO HAY SIGUIENTE BOLETO"_s);
    EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Error);
}

// ValidarMargen keeps a signed integer as typed, even with its leading plus sign, and turns empty
// text, a lone sign, trailing letters or the eleven-digit value into "1000"; ValorMargen reads the
// same rule as a number.
TEST(Boletos, UnMargenVacioONoNumericoValeMil) {
    const std::vector<std::pair<QString, QString>> casos{
        {u""_s, u"1000"_s},  {u"-300"_s, u"-300"_s},       {u"+40"_s, u"+40"_s},
        {u"-"_s, u"1000"_s}, {u"+"_s, u"1000"_s},          {u"12a"_s, u"1000"_s},
        {u"0"_s, u"0"_s},    {u"99999999999"_s, u"1000"_s}};
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(ValidarMargen(texto), esperado) << texto.toStdString();
    EXPECT_EQ(ValorMargen(u"-300"_s), -300);
    EXPECT_EQ(ValorMargen(u""_s), 1000);
}

// The 18 characters are counted as characters, so in the accented name the 18th is the final
// letter of "número" and the inserted space doubles the one already there; a name of exactly 18
// and a null string come back unchanged.
TEST(CabeceraBoleto, ElNombreLargoLlevaUnEspacioTrasSuCaracterDieciocho) {
    EXPECT_EQ(NombreCabecera(u"123456789012345678"_s), u"123456789012345678"_s);
    EXPECT_EQ(NombreCabecera(u"1234567890123456789"_s), u"123456789012345678 9"_s);
    EXPECT_EQ(NombreCabecera(u"Combinación número veinte"_s), u"Combinación número  veinte"_s);
    EXPECT_EQ(NombreCabecera(QString()), QString());
}

// DireccionCabecera drops the scheme and the trailing slash of the address; the reader marks
// differ by model, four for the 820 slip and six for the 830.
TEST(CabeceraBoleto, TextosDelModeloYDelBoleto) {
    EXPECT_EQ(TextoModelo(ModeloBoleto::Sorteo820), u"D-820"_s);
    EXPECT_EQ(TextoModelo(ModeloBoleto::MartesViernes830), u"S-830"_s);
    EXPECT_EQ(TextoNumeroBoleto(3, 12), u"Bol.: 3 de 12"_s);
    EXPECT_EQ(DireccionCabecera(u"https://www.kestrova.com/"_s), u"www.kestrova.com"_s);
    EXPECT_EQ(MarcasLectorDeModelo(ModeloBoleto::Sorteo820), (std::vector<int>{1, 2, 8, 9}));
    EXPECT_EQ(MarcasLectorDeModelo(ModeloBoleto::MartesViernes830),
              (std::vector<int>{1, 2, 4, 6, 7, 9}));
}

// The C locale fixes the decimal point of the price, so 23 bets read as 46.00 whatever the system
// language is.
TEST(PaginaResumen, LineasEnLosDosIdiomas) {
    const QLocale c(QLocale::C);
    DatosResumen d{u"13/12/2026"_s,
                   u"https://www.kestrova.com/"_s,
                   u"MiBase"_s,
                   kOrigenPrincipal,
                   u"10 Números"_s,
                   TextoTipoBoleto(ModeloBoleto::Sorteo820),
                   5,
                   5,
                   23};
    EXPECT_EQ(LineasResumen(d, Idioma::Espanol, c),
              (QStringList{u"RESUMEN (13/12/2026): "_s, QString(),
                           u"Programa : ZORVAN "_s + QString::fromUtf16(kVersionPrograma),
                           u"Web .... : https://www.kestrova.com/"_s,
                           u"Nombre combinación : MiBase"_s, u"Combinación ...... : 10 Números"_s,
                           u"Tipo de Boleto ... : España: Un sorteo 820"_s,
                           u"Apuestas por Boleto: 5"_s, u"Nº de Boletos .... : 5"_s,
                           u"Nº de Apuestas ... : 23"_s, u"Precio ........... : 46.00 Euros"_s}));
    d.origen = kOrigenEscrutador;
    const QStringList en = LineasResumen(d, Idioma::Ingles, c);
    EXPECT_EQ(en.size(), 10);
    EXPECT_EQ(en[0], u"SUMMARY (13/12/2026): "_s);
    EXPECT_EQ(en[4], u"File Name ........ : MiBase"_s);
    EXPECT_EQ(en[5], u"Ticket Type ...... : España: Un sorteo 820"_s);
    EXPECT_EQ(en[9], u"Prize ............ : 46.00 Euros"_s);
}

}  // namespace
}  // namespace zorvandia
