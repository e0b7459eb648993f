// zorvandia-cli version against a real HTTP server on 127.0.0.1: the state
// text and news, the JSON object, the failure text with its number and the
// exit codes. The server that never answers costs the time limit, shortened
// for the test through ZORVANDIA_LIMITE_VERSION_MS.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "core/DireccionWeb.h"
#include "core/Version.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/CasosVersion.h"
#include "tests/apoyo/EjecutarCli.h"
#include "tests/apoyo/ServidorHttp.h"
#include "tests/cli/DocumentoCli.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

class VersionCli : public testing::TestWithParam<CasoVersion> {};

TEST_P(VersionCli, SalidaYCodigo) {
    const CasoVersion& c = GetParam();
    ServidorHttp servidor(c.respuesta);
    ASSERT_NE(servidor.Puerto(), 0) << "the test server could not listen";
    const QString sitio = SitioDelCaso(c, servidor);
    const bool hecha =
        c.resultado == Comprobacion::VersionNueva || c.resultado == Comprobacion::UltimaVersion;
    QString novedades = c.novedades;
    novedades.replace(u"\r\n"_s, u"\n"_s);

    const SalidaCli texto = EjecutarCli({u"version"_s, u"--site"_s, sitio, u"--lang"_s, u"en"_s});
    if (!hecha) {
        EXPECT_EQ(texto.codigo, 1);
        EXPECT_EQ(texto.out, QString());
        EXPECT_EQ(texto.err, EstadoEsperado(c, sitio, false) + u'\n');
        return;
    }
    EXPECT_EQ(texto.codigo, 0) << texto.err.toStdString();
    EXPECT_EQ(texto.out, EstadoEsperado(c, sitio, false) + u'\n' +
                             (novedades.isEmpty() ? QString() : u'\n' + novedades + u'\n'));

    const SalidaCli json = EjecutarCli({u"version"_s, u"--json"_s, u"--site"_s, sitio});
    EXPECT_EQ(json.codigo, 0);
    const QJsonObject j = Json(json);
    EXPECT_EQ(j[u"current"_s].toString(), QString::fromUtf16(kVersionPrograma));
    EXPECT_EQ(j[u"latest"_s].toString(), c.ultima);
    EXPECT_EQ(j[u"newer"_s].toBool(), c.resultado == Comprobacion::VersionNueva);
    EXPECT_EQ(j[u"news"_s].toString(), novedades);
    EXPECT_EQ(j[u"state"_s].toString(), EstadoEsperado(c, sitio, true));
}

INSTANTIATE_TEST_SUITE_P(Version, VersionCli, testing::ValuesIn(CasosVersion()),
                         [](const auto& p) { return std::string(p.param.nombre); });

// The whole run, from start to exit, ends at the limit while the server
// floods header lines, and the program exits cleanly with the timeout.
TEST(VersionCliOpciones, InundacionDeCabecerasTerminaEnSuLimite) {
    ServidorHttp servidor(kCabecerasSinFin);
    ASSERT_NE(servidor.Puerto(), 0) << "the test server could not listen";
    QElapsedTimer reloj;
    reloj.start();
    const SalidaCli s =
        EjecutarCli({u"version"_s, u"--site"_s, servidor.Direccion(), u"--lang"_s, u"en"_s});
    EXPECT_LT(reloj.elapsed(), kMaximoConLimitePruebaMs);
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.contains(u"Connection error (4)."_s)) << s.err.toStdString();
}

// An address with a name and password in it: the request goes out, and no
// text shown (state, JSON) carries the user information.
TEST(VersionCliOpciones, SinCredencialesEnLosTextos) {
    ServidorHttp servidor(CasosVersion().front().respuesta);
    ASSERT_NE(servidor.Puerto(), 0) << "the test server could not listen";
    const QString sitio = u"http://usuario:secreto@127.0.0.1:%1/"_s.arg(servidor.Puerto());
    for (const QStringList& extra : {QStringList{}, QStringList{u"--json"_s}}) {
        const SalidaCli s = EjecutarCli(
            QStringList{u"version"_s, u"--site"_s, sitio, u"--lang"_s, u"en"_s} + extra);
        EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
        EXPECT_TRUE(s.out.contains(
            u"See more information at http://127.0.0.1:%1/"_s.arg(servidor.Puerto())))
            << s.out.toStdString();
        EXPECT_FALSE(s.out.contains(u"secreto"_s) || s.err.contains(u"secreto"_s));
        EXPECT_FALSE(s.out.contains(u"usuario"_s) || s.err.contains(u"usuario"_s));
    }
}

TEST(VersionCliOpciones, AyudaYOpcionesRechazadas) {
    const SalidaCli ayuda = EjecutarCli({u"version"_s, u"--help"_s, u"--lang"_s, u"en"_s});
    EXPECT_EQ(ayuda.codigo, 0);
    EXPECT_TRUE(ayuda.out.startsWith(u"usage: zorvandia-cli version"_s));
    for (const QStringList& args :
         {QStringList{u"version"_s, u"--lang"_s, u"it"_s}, QStringList{u"version"_s, u"--site"_s},
          QStringList{u"version"_s, u"--nope"_s}}) {
        const SalidaCli s = EjecutarCli(args);
        EXPECT_EQ(s.codigo, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(s.err.startsWith(u"zorvandia-cli version: "_s));
    }
}

// Without --site, version asks the web address the desktop program saved, and
// the summary report prints it; the JSON has the documented shape.
TEST(VersionCliOpciones, DireccionGuardadaPorElPrograma) {
    const CasoVersion c = CasosVersion().front();
    ServidorHttp servidor(c.respuesta);
    ASSERT_NE(servidor.Puerto(), 0) << "the test server could not listen";
    GuardarAjusteCli(QString::fromUtf16(kClaveDireccionWeb), servidor.Direccion());
    const SalidaCli version = EjecutarCli({u"version"_s, u"--json"_s});
    const SalidaCli resumen =
        EjecutarCli({u"report"_s, u"summary"_s, u"--base"_s, Datos("base_calculo.xml")});
    GuardarAjusteCli(QString::fromUtf16(kClaveDireccionWeb), QVariant());

    ASSERT_EQ(version.codigo, 0) << version.err.toStdString();
    EXPECT_EQ(Json(version)[u"latest"_s].toString(), c.ultima);
    const auto secciones = LeerDocumentoCli(QString::fromUtf8(ZORVANDIA_DOC_CLI));
    ASSERT_TRUE(secciones.contains(u"version"_s));
    QString diferencia;
    EXPECT_TRUE(MismaForma(secciones.at(u"version"_s).ejemplos.at(0), Json(version), diferencia))
        << diferencia.toStdString();
    ASSERT_EQ(resumen.codigo, 0) << resumen.err.toStdString();
    EXPECT_TRUE(resumen.out.contains(servidor.Direccion())) << resumen.out.toStdString();
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The CLI runs inherit it: no case waits the real 10 s.
    qputenv("ZORVANDIA_LIMITE_VERSION_MS", QByteArray::number(kLimitesPrueba.milisegundos));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
