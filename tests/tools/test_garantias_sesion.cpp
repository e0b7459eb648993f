// The guarantees window's behaviour without the window: titles, choosing a
// reference set or a level, the calculation and its stop.
#include <gtest/gtest.h>

#include <stdexcept>

#include "AyudaGarantias.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "tools/GarantiasAcciones.h"
#include "tools/GarantiasSesion.h"
#include "tools/GarantiasTextos.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// Twenty numbers (15,504 cases) against two final bets.
Estado Veinte(Idioma idioma = Idioma::Espanol) {
    // Twenty numbers give C(20,5) = 15,504 cases of five numbers.
    Estado e = EstadoConNumeros(20);
    e.Idioma = idioma;
    e.ApuestasFinales = Finales({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    return e;
}

}  // namespace

TEST(GarantiasSesion, TitulosYNivelesEnAmbosIdiomas) {
    // The Spanish locale groups thousands with a dot, giving 15.504 and 1.234 in the titles.
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    Estado e = Veinte();
    e.NumApuestasImportadas = 7;
    // With the third argument false, the imported title has no count and the set is unavailable,
    // even though seven imported bets exist.
    const TitulosGarantias sinFichero = SesionGarantias(e, 1234, false, es).Titulos();
    EXPECT_EQ(sinFichero.titulos[0], u"Garantías sobre el SISTEMA TOTAL (15.504 Apuestas)"_s);
    EXPECT_EQ(sinFichero.titulos[1], u"Garantías sobre el SISTEMA IMPORTADO"_s);
    EXPECT_FALSE(sinFichero.importadoDisponible);
    EXPECT_EQ(sinFichero.titulos[2], u"Garantías sobre el SISTEMA CONDICIONADO (1.234 Apuestas)"_s);

    e.Idioma = Idioma::Ingles;
    const TitulosGarantias conFichero = SesionGarantias(e, 12, true, QLocale::c()).Titulos();
    EXPECT_EQ(conFichero.titulos[1], u"Guarantees over IMPORT SYSTEM (7 Tickets)"_s);
    EXPECT_TRUE(conFichero.importadoDisponible);

    // Index 0 is the "all" level; indexes 1..5 name the hit counts.
    EXPECT_EQ(NivelesGarantias(Idioma::Espanol),
              (QStringList{u"Todas"_s, u"si 1 Aciertos"_s, u"si 2 Aciertos"_s, u"si 3 Aciertos"_s,
                           u"si 4 Aciertos"_s, u"si 5 Aciertos"_s}));
    EXPECT_EQ(NivelesGarantias(Idioma::Ingles)[3], u"if 3 Successes"_s);
}

TEST(GarantiasSesion, ElegirSistemaLimpiaYVuelveAlNivel5) {
    const Estado e = Veinte();
    PlataformaGrabadora p;
    SesionGarantias s(e, 0, false, QLocale::c());
    // At level 3 the cases have three numbers: C(20,3) = 1140.
    ASSERT_TRUE(s.ElegirNivel(3, p, {}));
    EXPECT_EQ(s.Vista().visibles, FilasVisibles(3));
    EXPECT_TRUE(s.Vista().porcentajes[3].endsWith(u" si 3"_s));
    EXPECT_EQ(s.Resultado().casos, 1140);  // C(20, 3)

    // Choosing another reference set drops the results and puts the level back to 5. The minimums
    // return to their initial value and the case count to 0.
    s.ElegirSistema(SistemaReferencia::Condicionado);
    EXPECT_EQ(s.Nivel(), 5);
    EXPECT_EQ(s.Vista().visibles, FilasVisibles(5));
    EXPECT_FALSE(HayGarantias(s.Vista()));
    EXPECT_TRUE(s.Vista().resumen.isEmpty());
    EXPECT_EQ(s.Resultado().minimos[5][5], kMinimoInicial);
    EXPECT_EQ(s.Resultado().casos, 0);
}

TEST(GarantiasSesion, DetenerDuranteElCalculo) {
    const Estado e = Veinte(Idioma::Ingles);
    PlataformaGrabadora p;
    SesionGarantias s(e, 0, false, QLocale::c());
    QString resumenAlParar;
    // alCeder runs at the engine's yield point, so Detener is called in the middle of the
    // calculation; the summary is captured right then.
    p.alCeder = [&] {
        s.Detener();
        resumenAlParar = s.Vista().resumen;
    };
    std::vector<int> progreso;
    // A stopped calculation returns false. The single yield gives a single progress value strictly
    // between 0 and 100.
    EXPECT_FALSE(s.Calcular(p, [&](int v) { progreso.push_back(v); }));
    EXPECT_EQ(p.cesiones, 1);
    EXPECT_EQ(resumenAlParar, u"Process of calculation of guarantees and percentages stopped"_s);
    ASSERT_EQ(progreso.size(), 1u);
    EXPECT_GT(progreso[0], 0);
    EXPECT_LT(progreso[0], 100);
    // The cases examined before the stop are shown.
    EXPECT_TRUE(HayGarantias(s.Vista()));
    EXPECT_LT(s.Resultado().casos, 15504);

    // With the results shown, the stop button leaves the summary as it is.
    p.alCeder = {};
    ASSERT_TRUE(s.Calcular(p, {}));
    const QString resumen = s.Vista().resumen;
    s.Detener();
    EXPECT_EQ(s.Vista().resumen, resumen);
}

TEST(GarantiasSesion, UnFalloDelCalculoSeMuestraYDejaLaVistaLimpia) {
    const Estado e = Veinte();
    PlataformaGrabadora p;
    SesionGarantias s(e, 0, false, QLocale::c());
    // An exception thrown from the progress callback is caught by Calcular, which then returns
    // false.
    EXPECT_FALSE(s.Calcular(p, [](int) { throw std::runtime_error("sin memoria"); }));
    // The error is shown as "ERROR: " followed by the exception's text, with the error icon, and
    // the view is left with no results.
    EXPECT_EQ(p.Textos(), QStringList{u"ERROR: sin memoria"_s});
    EXPECT_EQ(p.mensajes[0].icono, Icono::Error);
    EXPECT_FALSE(HayGarantias(s.Vista()));
}
