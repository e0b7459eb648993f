// The version check without a window: reading the version file, comparing the
// labels, and every outcome against a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "core/DireccionWeb.h"
#include "core/Mensajes.h"
#include "tests/apoyo/CasosVersion.h"
#include "tests/apoyo/ServidorHttp.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

// Exercises the update check both as pure functions and as a blocking network call.
// LeerFicheroVersion fills a FicheroVersion and returns 0 on success or the line where parsing
// failed. HayVersionNueva compares labels, and DireccionVisible and UrlFicheroVersion shape
// addresses. ComprobarVersion fetches the file and returns a ResultadoVersion. Each CasoVersion
// runs against a local ServidorHttp under the short kLimitesPrueba limits, once per language. main
// creates the QCoreApplication before any test runs.
TEST(FicheroVersion, NombresSinMayusculasUltimoGanaYSaltosCRLF) {
    FicheroVersion d;
    const QByteArray texto =
        "<raiz><a>"
        "<Programa NOMBRE=\"x\" nombre=\"Zorvandia\" version=\"3.9\" revision=\"1\" "
        "fechaversion=\"2026\"/>"
        "<NOVEDADES texto=\"uno&#10;dos&#13;&#10;tres\"/></a>"
        "<b><PROGRAMA nombre=\"ZORVANDIA\" version=\"4.1\"/></b>"
        // Deeper or shallower elements are not read.
        "<c><d><PROGRAMA nombre=\"ZORVANDIA\" version=\"7.0\"/></d></c></raiz>";
    // The element name and the nombre value match whatever their case, so both PROGRAMA elements
    // at this depth qualify. The second one replaces the first as a whole, which is why revision
    // comes back empty instead of keeping "1".
    ASSERT_EQ(LeerFicheroVersion(texto, d), 0);
    EXPECT_EQ(d.version, u"4.1"_s);  // the last match wins, attributes it lacks become empty
    EXPECT_EQ(d.revision, QString());
    // A lone &#10; becomes CRLF, and an existing &#13;&#10; stays a single CRLF instead of
    // doubling.
    EXPECT_EQ(d.novedades, u"uno\r\ndos\r\ntres"_s);

    // The only PROGRAMA here sits directly under the root, a depth that is not read. The fields
    // reset rather than keep 4.1 from the previous call, so version is empty.
    ASSERT_EQ(LeerFicheroVersion("<raiz><PROGRAMA nombre=\"ZORVANDIA\" version=\"5\"/></raiz>", d),
              0);
    EXPECT_EQ(d.version, QString());
}

TEST(FicheroVersion, ErrorDeAnalisisEsLaLinea) {
    FicheroVersion d;
    EXPECT_EQ(LeerFicheroVersion("", d), 1);
    EXPECT_EQ(LeerFicheroVersion("<a>\n<b>\n</a>", d), 3);
    // Refused whole for its depth, before any line is parsed.
    EXPECT_EQ(LeerFicheroVersion(QByteArray("<a>").repeated(200), d), 1);
}

TEST(FicheroVersion, SoloCuentanLosTresPrimerosCaracteres) {
    const struct {
        const char* ultima;
        bool nueva;
    } casos[] = {{"2.4", false}, {"2.4.1", false}, {"2.40", false}, {"2.5", true},
                 {"", true},     {"2.", true},     {"3.0", true}};
    // Only the first three characters are compared: "2.4.1" and "2.40" both cut to "2.4" and are
    // not new. Here "", "2." and any label whose prefix differs from "2.4" count as new.
    for (const auto& c : casos)
        EXPECT_EQ(HayVersionNueva(u"2.4"_s, QString::fromLatin1(c.ultima)), c.nueva) << c.ultima;
}

// The address as texts show it: the user information left out, whatever the
// shape of the address.
TEST(FicheroVersion, DireccionVisibleSinCredenciales) {
    const struct {
        const char* direccion;
        const char* visible;
    } casos[] = {
        {"http://usuario:secreto@h:8080/x", "http://h:8080/x"},
        {"https://usuario@h", "https://h"},
        {"https://a:b@c:d@h/p?q=1#f", "https://h/p?q=1#f"},
        {"http://h/ruta@con-arroba", "http://h/ruta@con-arroba"},
        {"usuario:secreto@h/x", "h/x"},
        {"https://www.kestrova.com/", "https://www.kestrova.com/"},
        {"http://u:p@ho st/\x1b[2J", "http://ho st/?[2J"},
    };
    // Everything up to the last '@' before the path is dropped, even with a missing scheme. An '@'
    // after the path's slash is kept, and the control byte becomes '?'.
    for (const auto& c : casos)
        EXPECT_EQ(DireccionVisible(QString::fromLatin1(c.direccion)),
                  QString::fromLatin1(c.visible))
            << c.direccion;
}

TEST(FicheroVersion, DireccionDelFichero) {
    const struct {
        const char* sitio;
        const char* url;
    } casos[] = {
        {"https://www.kestrova.com/", "https://www.kestrova.com/xml/kestrovaversion.xml"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/xml/kestrovaversion.xml"},
        {"http://h/zorvandia", "http://h/zorvandia/xml/kestrovaversion.xml"},
    };
    // The fixed relative path is appended after the site, with a slash added when missing, and any
    // subfolder of the site is kept.
    for (const auto& c : casos)
        EXPECT_EQ(UrlFicheroVersion(QString::fromLatin1(c.sitio)).toString(),
                  QString::fromLatin1(c.url));
}

TEST(DescargaVersion, SoloHttpOHttps) {
    for (const char* sitio : {"file:///etc/", "ftp://127.0.0.1/", "sin esquema"}) {
        const ResultadoVersion r = ComprobarVersion(QString::fromLatin1(sitio), Idioma::Ingles);
        EXPECT_EQ(r.resultado, Comprobacion::FalloConexion) << sitio;
        EXPECT_EQ(r.error, 301) << sitio;
    }
}

class CasoServidor : public testing::TestWithParam<CasoVersion> {};

TEST_P(CasoServidor, TextoColorYNovedadesEnAmbosIdiomas) {
    const CasoVersion& c = GetParam();
    // The server replies with the case's canned response; a port of 0 means it never listened.
    ServidorHttp servidor(c.respuesta);
    ASSERT_NE(servidor.Puerto(), 0) << "the test server could not listen";
    const QString sitio = SitioDelCaso(c, servidor);
    for (const Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        const ResultadoVersion r = ComprobarVersion(sitio, idioma, kLimitesPrueba);
        EXPECT_EQ(r.resultado, c.resultado);
        EXPECT_EQ(r.error, c.error);
        // Only the status text depends on the language; every other field must match in both
        // passes.
        EXPECT_EQ(r.estado, EstadoEsperado(c, sitio, idioma == Idioma::Espanol));
        EXPECT_EQ(r.color, ColorEsperado(c));
        EXPECT_EQ(r.ultima, c.ultima);
        EXPECT_EQ(r.novedades, c.novedades);
    }
    if (!c.puertoCerrado) {
        // Two identical entries prove that each language made exactly one request, to the fixed
        // path.
        EXPECT_EQ(servidor.Rutas(), QStringList(2, u"/xml/kestrovaversion.xml"_s));
    }
}

// The limit holds from the first byte to the last, even while the server
// floods header lines that never end.
TEST(DescargaVersion, InundacionDeCabecerasTerminaEnSuLimite) {
    ServidorHttp servidor(kCabecerasSinFin);
    ASSERT_NE(servidor.Puerto(), 0) << "the test server could not listen";
    QElapsedTimer reloj;
    reloj.start();
    const ResultadoVersion r =
        ComprobarVersion(servidor.Direccion(), Idioma::Ingles, kLimitesPrueba);
    const qint64 ms = reloj.elapsed();
    EXPECT_EQ(r.resultado, Comprobacion::FalloConexion);
    EXPECT_EQ(r.error, 4);
    // The elapsed time is measured around the single call, so it covers the whole flood.
    EXPECT_LT(ms, kMaximoConLimitePruebaMs);
}

// Test names come from each case's nombre, so every nombre must be a unique identifier that
// googletest accepts.
INSTANTIATE_TEST_SUITE_P(Version, CasoServidor, testing::ValuesIn(CasosVersion()),
                         [](const auto& p) { return std::string(p.param.nombre); });

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
