// The display of a result set: percentage labels, cells, rows per level and
// the summary text; the stop notice; the bet line and the column padding.
#include <gtest/gtest.h>

#include "AyudaGarantias.h"
#include "core/Idioma.h"
#include "tools/GarantiasMotor.h"
#include "tools/GarantiasVista.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// A fixed C locale keeps the point as the decimal separator whatever the machine's locale, so the
// expected strings below do not depend on the test host.
const QLocale kC = QLocale::c();

// Every call uses the Total reference system and its own ObservadorGarantias, which exists only
// for the duration of the call.
ResultadoGarantias Calcular(const Estado& e, int nivel, const std::vector<uint8_t>& finales) {
    ObservadorGarantias o;
    return CalcularGarantias(e, SistemaReferencia::Total, nivel, finales, o);
}

// Six numbers and their whole system as final bets: every case is itself a
// final bet (5 hits) and shares four numbers with the five others.
ResultadoGarantias TodosEn5() {
    return Calcular(EstadoConNumeros(6), 5,
                    Finales({{1, 2, 3, 4, 5},
                             {1, 2, 3, 4, 6},
                             {1, 2, 3, 5, 6},
                             {1, 2, 4, 5, 6},
                             {1, 3, 4, 5, 6},
                             {2, 3, 4, 5, 6}}));
}

}  // namespace

TEST(GarantiasVista, TodosLosCasosEnMejor5EnAmbosIdiomas) {
    const ResultadoGarantias r = TodosEn5();
    struct Caso {
        Idioma idioma;
        QString resumen;
    };
    const Caso casos[] = {
        {Idioma::Espanol,
         u"100.000% 5 si 5  1-1 de 5, 5-5 de 4, 0-0 de 3, 0-0 de 2, 0-0 de 1, 0-0 de 0\r\n"
         u"100.000% 4 si 5\r\n100.000% 3 si 5\r\n100.000% 2 si 5\r\n100.000% 1 si 5\r\n"
         u"100.000% 0 si 5"_s},
        {Idioma::Ingles,
         u"100.000% 5 if 5  1-1 of 5, 5-5 of 4, 0-0 of 3, 0-0 of 2, 0-0 of 1, 0-0 of 0\r\n"
         u"100.000% 4 if 5\r\n100.000% 3 if 5\r\n100.000% 2 if 5\r\n100.000% 1 if 5\r\n"
         u"100.000% 0 if 5"_s},
    };
    for (const Caso& c : casos) {
        const VistaGarantias v = MostrarGarantias(r, 5, c.idioma, kC);
        EXPECT_EQ(v.resumen, c.resumen);
        EXPECT_EQ(v.apuestas[5], u"6"_s);
        EXPECT_EQ(v.apuestas[4], u"0"_s);
        // The cell in row 5, column 4 holds the same "5-5" that the summary's first row shows for
        // 4 hits.
        EXPECT_EQ(v.celdas[5][4], u"5-5"_s);
        // The loop checks that rows 0..4 have no text at or below the diagonal (j <= b).
        for (int b = 0; b < 5; ++b)
            for (int j = 0; j <= b; ++j) EXPECT_TRUE(v.celdas[b][j].isEmpty()) << b << ' ' << j;
    }
}

TEST(GarantiasVista, FilasPorNivel) {
    struct Caso {
        int nivel;
        std::array<bool, 6> visibles;  // b = 0..5
    };
    // Level 0 shows all six rows, and level n shows rows 0..n. For example, level 2 shows rows 0,
    // 1 and 2.
    for (const Caso& c :
         {Caso{0, {1, 1, 1, 1, 1, 1}}, Caso{1, {1, 1, 0, 0, 0, 0}}, Caso{2, {1, 1, 1, 0, 0, 0}},
          Caso{3, {1, 1, 1, 1, 0, 0}}, Caso{4, {1, 1, 1, 1, 1, 0}}, Caso{5, {1, 1, 1, 1, 1, 1}}})
        EXPECT_EQ(FilasVisibles(c.nivel), c.visibles) << c.nivel;
}

TEST(GarantiasVista, Nivel2MuestraTresFilasConSuDigito) {
    // Pairs of 1..6 against one bet 1..5: 10 pairs inside it, 5 with the 6.
    const ResultadoGarantias r = Calcular(EstadoConNumeros(6), 2, Finales({{1, 2, 3, 4, 5}}));
    const VistaGarantias v = MostrarGarantias(r, 2, Idioma::Espanol, kC);
    // C(6,2) = 15 pairs, and 10 of them lie inside the bet, so 10/15 gives 066.667%. The label is
    // zero-padded to three integer digits.
    EXPECT_EQ(v.resumen,
              u"066.667% 2 si 2  1-1 de 2, 0-0 de 1, 0-0 de 0\r\n"
              u"100.000% 1 si 2  1-1 de 1, 0-0 de 0\r\n"
              u"100.000% 0 si 2"_s);
    EXPECT_EQ(r.casos, 15);
}

TEST(GarantiasVista, TodasMuestraSeisFilasConElDigito0) {
    const VistaGarantias v = MostrarGarantias(TodosEn5(), 0, Idioma::Espanol, kC);
    const QStringList lineas = v.resumen.split(u"\r\n"_s);
    ASSERT_EQ(lineas.size(), 6);
    for (const QString& l : lineas)
        EXPECT_TRUE(l.section(u"  "_s, 0, 0).endsWith(u" si 0"_s)) << l.toStdString();
}

TEST(GarantiasVista, PorcentajeConElSeparadorDelIdiomaYSinCasos) {
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    // The Spanish locale gives a comma before the three decimals, and the C locale gives a point.
    // 87.5 is written as 087,500 or 087.500.
    EXPECT_EQ(TextoPorcentaje(87.5, 4, 5, Idioma::Espanol, es), u"087,500% 4 si 5"_s);
    EXPECT_EQ(TextoPorcentaje(87.5, 4, 5, Idioma::Ingles, kC), u"087.500% 4 if 5"_s);
    // No cases (fewer numbers than the level): every percentage is 0, never NaN.
    ResultadoGarantias vacio;
    // A default result has zero cases. After CalcularPorcentajes its first label must still be a
    // plain 000.000%.
    vacio.CalcularPorcentajes();
    EXPECT_EQ(MostrarGarantias(vacio, 5, Idioma::Espanol, kC).porcentajes[0], u"000.000% 0 si 5"_s);
}

TEST(GarantiasVista, DetenerSoloEscribeEnUnResumenVacio) {
    // ResumenAlDetener puts the stop notice only into an empty summary. A summary that already has
    // text is returned unchanged.
    EXPECT_EQ(ResumenAlDetener(QString(), Idioma::Espanol),
              u"Proceso de cálculo de porcentajes/garantías detenido"_s);
    EXPECT_EQ(ResumenAlDetener(QString(), Idioma::Ingles),
              u"Process of calculation of guarantees and percentages stopped"_s);
    EXPECT_EQ(ResumenAlDetener(u"100.000% 0 si 5"_s, Idioma::Espanol), u"100.000% 0 si 5"_s);
}

TEST(GarantiasVista, LineaDeApuesta) {
    const uint8_t apuesta[5] = {3, 12, 25, 40, 48};
    struct Caso {
        QString numeros, estrellas, linea;
    };
    // The first separator goes between the two-digit fields and the second goes once before the
    // stars. With empty separators the fields are written back to back.
    for (const Caso& c : {Caso{u","_s, u"+"_s, u"03,12,25,40,48+01,02"_s},
                          Caso{u" "_s, u" "_s, u"03 12 25 40 48 01 02"_s},
                          Caso{QString(), QString(), u"03122540480102"_s}})
        EXPECT_EQ(LineaApuesta(apuesta, c.numeros, c.estrellas), c.linea);
}

TEST(GarantiasVista, RellenarColumna) {
    struct Caso {
        QString texto;
        int ancho;
        QString alineacion, campo;
    };
    // "D"/"d" pads on the left and "I"/"i" pads on the right, in either case. A text wider than
    // the field gives only blanks, a text of exactly the width is kept, and empty text gives
    // blanks.
    for (const Caso& c :
         {Caso{u"12"_s, 5, u"D"_s, u"   12"_s}, Caso{u"12"_s, 5, u"I"_s, u"12   "_s},
          Caso{u"12"_s, 5, u"d"_s, u"   12"_s}, Caso{u"12"_s, 5, u"i"_s, u"12   "_s},
          Caso{u"123456"_s, 5, u"D"_s, u"     "_s}, Caso{QString(), 3, u"I"_s, u"   "_s},
          Caso{u"12345"_s, 5, u"D"_s, u"12345"_s}})
        EXPECT_EQ(RellenarColumna(c.texto, c.ancho, c.alineacion), c.campo)
            << c.texto.toStdString();
}
