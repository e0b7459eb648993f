// zorvandia-cli in the 12-star game: --max-star, and the saved setting as
// its default.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>

#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/EjecutarCli.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// Two bets holding star 12: 11+12 and 1+12.
QString ApuestasConDoce(const QTemporaryDir& carpeta) {
    // The first bet matches 1,2,3,4,5+11,12 exactly. The second bet shares star 12 with it.
    return Escribir(carpeta, u"doce.txt"_s, "01 02 03 04 05 11 12\r\n01 02 03 04 06 01 12\r\n");
}

}  // namespace

// With --max-star 12 the stars array grows to 12 entries, and star 12 (index 11) counts 2. The
// pairs array has 66 entries (12·11/2), with {11,12} last, found once.
TEST(CliJuegoDoce, AnalyzeYCheckConMaxStarDoce) {
    QTemporaryDir carpeta;
    const QString apuestas = ApuestasConDoce(carpeta);
    const SalidaCli a =
        EjecutarCli({u"analyze"_s, u"--bets"_s, apuestas, u"--max-star"_s, u"12"_s, u"--json"_s});
    ASSERT_EQ(a.codigo, 0) << a.err.toStdString();
    const QJsonArray estrellas = Json(a)[u"stars"_s].toArray();
    ASSERT_EQ(estrellas.size(), 12);
    EXPECT_EQ(estrellas[11].toInt(), 2);
    const QJsonArray pares = Json(a)[u"pairs"_s].toArray();
    ASSERT_EQ(pares.size(), 66);
    EXPECT_EQ(pares[65].toObject()[u"stars"_s].toArray(), (QJsonArray{11, 12}));
    EXPECT_EQ(pares[65].toObject()[u"count"_s].toInt(), 1);

    // The same --max-star lets the first bet score 5+2 against a winning combination that holds
    // star 12.
    const SalidaCli c = EjecutarCli({u"check"_s, u"--bets"_s, apuestas, u"--winning"_s,
                                     u"1,2,3,4,5+11,12"_s, u"--max-star"_s, u"12"_s, u"--json"_s});
    ASSERT_EQ(c.codigo, 0) << c.err.toStdString();
    const QJsonArray categorias = Json(c)[u"categories"_s].toArray();
    ASSERT_FALSE(categorias.isEmpty());
    EXPECT_EQ(categorias[0].toObject()[u"category"_s].toString(), u"5+2"_s);
    EXPECT_EQ(categorias[0].toObject()[u"count"_s].toInt(), 1);
}

TEST(CliJuegoDoce, ElAjusteGuardadoEsElDefectoYLaOpcionManda) {
    QTemporaryDir carpeta;
    const QString apuestas = ApuestasConDoce(carpeta);
    const QStringList check = {u"check"_s,           u"--bets"_s, apuestas, u"--winning"_s,
                               u"1,2,3,4,5+11,12"_s, u"--lang"_s, u"en"_s};
    struct Caso {
        QVariant guardado;
        QStringList extra;
        int codigo;
        QString enError;
    };
    // With nothing saved, 11 stars are played and star 12 is refused. A saved 12 is accepted.
    // --max-star 11 overrides a saved 12. An unknown saved value plays 11. "13" and the
    // zero-padded "012" are refused as bad values.
    const Caso casos[] = {
        {QVariant(), {}, 2, u"stars not in 1-11 (Ticket 1)"_s},
        {12, {}, 0, {}},
        {12, {u"--max-star"_s, u"11"_s}, 2, u"stars not in 1-11 (Ticket 1)"_s},
        {u"x"_s, {}, 2, u"stars not in 1-11 (Ticket 1)"_s},  // an unknown setting plays 11
        {QVariant(), {u"--max-star"_s, u"13"_s}, 2, u"--max-star: bad value: 13"_s},
        {QVariant(), {u"--max-star"_s, u"012"_s}, 2, u"--max-star: bad value: 012"_s},
    };
    for (const Caso& c : casos) {
        // SCOPED_TRACE labels each failure with the case's extra options and saved value.
        SCOPED_TRACE(c.extra.join(u' ').toStdString() + " / " +
                     c.guardado.toString().toStdString());
        // The saved setting is written before each run, and an empty QVariant stands for no saved
        // value.
        GuardarAjusteCli(u"juego/estrellas"_s, c.guardado);
        const SalidaCli s = EjecutarCli(check + c.extra);
        EXPECT_EQ(s.codigo, c.codigo) << s.err.toStdString();
        EXPECT_TRUE(s.err.contains(c.enError)) << s.err.toStdString();
    }
    // Clears the setting so that the tests that follow start with no saved star count.
    GuardarAjusteCli(u"juego/estrellas"_s, QVariant());
}
