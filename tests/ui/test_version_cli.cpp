// zorvandia-cli version against a real HTTP server on 127.0.0.1: the state
// text and news, the JSON object, the failure text with its number and the
// exit codes. The server that never answers costs the time limit, shortened
// for the test through ZORVANDIA_LIMITE_VERSION_MS.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/apoyo/CasosVersion.h"
#include "tests/apoyo/EjecutarCli.h"
#include "tests/apoyo/ServidorHttp.h"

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
    EXPECT_EQ(j[u"current"_s].toString(), u"3.8"_s);
    EXPECT_EQ(j[u"latest"_s].toString(), c.ultima);
    EXPECT_EQ(j[u"newer"_s].toBool(), c.resultado == Comprobacion::VersionNueva);
    EXPECT_EQ(j[u"news"_s].toString(), novedades);
    EXPECT_EQ(j[u"state"_s].toString(), EstadoEsperado(c, sitio, true));
}

INSTANTIATE_TEST_SUITE_P(Version, VersionCli, testing::ValuesIn(CasosVersion()),
                         [](const auto& p) { return std::string(p.param.nombre); });

TEST(VersionCliOpciones, AyudaYOpcionesRechazadas) {
    const SalidaCli ayuda = EjecutarCli({u"version"_s, u"--help"_s});
    EXPECT_EQ(ayuda.codigo, 0);
    EXPECT_TRUE(ayuda.out.startsWith(u"usage: zorvandia-cli version"_s));
    for (const QStringList& args :
         {QStringList{u"version"_s, u"--lang"_s, u"fr"_s}, QStringList{u"version"_s, u"--site"_s},
          QStringList{u"version"_s, u"--nope"_s}}) {
        const SalidaCli s = EjecutarCli(args);
        EXPECT_EQ(s.codigo, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(s.err.startsWith(u"zorvandia-cli version: "_s));
    }
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The CLI runs inherit it: no case waits the real 10 s.
    qputenv("ZORVANDIA_LIMITE_VERSION_MS", QByteArray::number(kLimitesPrueba.milisegundos));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
