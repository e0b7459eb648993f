// The print window's logic: counts and price, printing all, an interval, one
// and the next slip (to PDF files read back by pdfinfo), refusals that never
// ask for a device, printer failures, the summary and closing.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QTemporaryDir>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "print/DestinosImpresion.h"
#include "print/LogicaImprimir.h"
#include "tests/apoyo/AyudaImpresion.h"
#include "tests/apoyo/AyudaPdf.h"
#include "tests/apoyo/AyudaPruebas.h"

namespace zorvandia {
namespace {

using namespace Qt::StringLiterals;

class LogicaImprimirPrueba : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::AsegurarAplicacion();
        // 23 bets of 1 2 3 4 plus a fifth number from 6 to 28, each with stars 1 and 2.
        for (uint8_t i = 1; i <= 23; ++i)
            apuestas.insert(apuestas.end(), {1, 2, 3, 4, uint8_t(5 + i), 1, 2});
    }
    LogicaImprimir Logica(int origen = kOrigenPrincipal) {
        // The logic holds the fixture's config, so tests can see the margins it saves. The name's
        // surrounding spaces are trimmed in the initial values.
        return LogicaImprimir(config, {origen, 23, &apuestas, u"  MiBase "_s, u"10 Números"_s},
                              Idioma::Espanol, plataforma, u"https://www.kestrova.com/"_s);
    }
    // A device per job: a new PDF file each time, counted.
    ProveedorDispositivo Pdf() {
        // Each request adds job0.pdf, job1.pdf and so on to rutas, so rutas counts the devices
        // asked for. An empty rutas proves that none was requested.
        return [this](QString&) {
            rutas << carpeta.filePath(u"job%1.pdf"_s.arg(rutas.size()));
            return std::unique_ptr<QPagedPaintDevice>(new QPdfWriter(rutas.back()));
        };
    }
    int PaginasUltimo() const { return prueba::PaginasPdf(rutas.back()); }
    // The page count of every job, read back by pdfinfo: the only check of a
    // test skipped when poppler is missing, so it comes last.
    void EsperarPaginas(const std::vector<int>& paginas) const {
        if (const QString f = prueba::FaltanHerramientasPdf(); !f.isEmpty())
            GTEST_SKIP() << "pages not counted: " << f.toStdString();
        // There must be one expected page count per device requested.
        ASSERT_EQ(static_cast<size_t>(rutas.size()), paginas.size());
        for (size_t i = 0; i < paginas.size(); ++i)
            EXPECT_EQ(prueba::PaginasPdf(rutas[static_cast<qsizetype>(i)]), paginas[i]) << i;
    }

    QTemporaryDir carpeta;
    std::vector<uint8_t> apuestas;
    // The fields are the top margin 500, the left margin -300 and orientation 1, as the initial
    // values below show.
    ConfiguracionImpresion config{500, -300, 1};
    PlataformaGrabadora plataforma;
    QStringList rutas;
};

TEST_F(LogicaImprimirPrueba, ValoresInicialesYTextosDeBoletosYPrecio) {
    LogicaImprimir logica = Logica();
    const ValoresImprimir v = logica.ValoresIniciales();
    EXPECT_EQ(v.nombre, u"MiBase"_s);
    EXPECT_EQ(v.margenIzquierdo, u"-300"_s);
    EXPECT_EQ(v.margenSuperior, u"500"_s);
    EXPECT_EQ(v.orientacion, 1);
    EXPECT_EQ(Logica(kOrigenEscrutador).ValoresIniciales().nombre, QString());
    const QLocale c(QLocale::C);
    // The 23 bets at 2.00 each give the 46.00 price. The price does not change when the bets per
    // slip change.
    EXPECT_EQ(logica.TextoBoletos(c), u"5 (23 Apuestas)"_s);
    EXPECT_EQ(logica.TextoPrecio(c), u"46.00 Euros"_s);
    logica.ElegirApuestasPorBoleto(1);
    // 12 slips for 23 bets matches two bets a slip rounded up (23 / 2 = 11.5, which becomes 12).
    EXPECT_EQ(logica.Boletos(), 12);
    EXPECT_EQ(logica.TextoBoletos(c), u"12 (23 Apuestas)"_s);
}

TEST_F(LogicaImprimirPrueba, TodosLosBoletosTrasElSiConLosMargenesValidados) {
    LogicaImprimir logica = Logica();
    ValoresImprimir v = logica.ValoresIniciales();
    v.margenIzquierdo = QString();
    v.margenSuperior = u"-40"_s;
    RechazoTramo rechazo;
    // No answer is queued on the platform, so the print-all question gets no Yes and nothing is
    // printed.
    EXPECT_FALSE(logica.Imprimir(v, Pdf(), rechazo));  // No to Msj::ImprimirTodosLosBoletos
    EXPECT_TRUE(rutas.isEmpty());
    plataforma.respuestas.enqueue(Respuesta::Si);
    ASSERT_TRUE(logica.Imprimir(v, Pdf(), rechazo));
    // An empty left margin is replaced by 1000 in the window's values. The top margin of -40 is
    // kept, and both go into config with the orientation.
    EXPECT_EQ(v.margenIzquierdo, u"1000"_s);
    EXPECT_EQ(config, (ConfiguracionImpresion{-40, 1000, 1}));
    EsperarPaginas({5});
}

TEST_F(LogicaImprimirPrueba, UnIntervaloYElBoletoSiguiente) {
    LogicaImprimir logica = Logica();
    ValoresImprimir v = logica.ValoresIniciales();
    v.modo = ModoBoletos::Intervalo;
    // The texts are the start, end and number fields. Slips 2 to 4 print as one three-page job.
    v.textos = {u"2"_s, u"4"_s, u"4"_s};
    RechazoTramo rechazo;
    ASSERT_TRUE(logica.Imprimir(v, Pdf(), rechazo));
    ASSERT_TRUE(logica.ImprimirSiguiente(v, Pdf(), rechazo));
    // Printing the next slip prints slip 5 and writes 5 into the number field. The call after that
    // has no slip 6, reports it, focuses the number field and requests no device, so rutas stays
    // at 2.
    EXPECT_EQ(v.textos.numero, u"5"_s);
    EXPECT_FALSE(logica.ImprimirSiguiente(v, Pdf(), rechazo));
    EXPECT_EQ(rutas.size(), 2);
    EXPECT_EQ(plataforma.Textos(), QStringList{u"ERROR: NO HAY SIGUIENTE BOLETO"_s});
    EXPECT_EQ(rechazo.foco, CampoBoleto::Numero);
    EsperarPaginas({3, 1});
}

TEST_F(LogicaImprimirPrueba, UnTramoRechazadoNoPideImpresora) {
    LogicaImprimir logica = Logica();
    ValoresImprimir v = logica.ValoresIniciales();
    v.modo = ModoBoletos::Intervalo;
    // A start of 3 and an end of 2 are refused before any device is requested. The message gives
    // the valid range, 1 to the 5 slips.
    v.textos = {u"3"_s, u"2"_s, {}};
    RechazoTramo rechazo;
    EXPECT_FALSE(logica.Imprimir(v, Pdf(), rechazo));
    EXPECT_TRUE(rutas.isEmpty());
    EXPECT_EQ(plataforma.Textos(),
              QStringList{u"ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y 5"_s});
}

TEST_F(LogicaImprimirPrueba, UnFalloDeLaImpresoraDaElMensaje45ConSuMotivo) {
    LogicaImprimir logica = Logica();
    ValoresImprimir v = logica.ValoresIniciales();
    v.modo = ModoBoletos::Uno;
    RechazoTramo rechazo;
    // This device provider fails and gives a reason. Both the print and the summary show the
    // printing error with that reason in parentheses, using the error icon.
    const ProveedorDispositivo sinImpresora = [](QString& error) {
        error = u"no printer chosen"_s;
        return std::unique_ptr<QPagedPaintDevice>();
    };
    EXPECT_FALSE(logica.Imprimir(v, sinImpresora, rechazo));
    EXPECT_FALSE(logica.ImprimirResumen(v, sinImpresora, QLocale(QLocale::C)));
    const QString esperado = u"ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (no printer chosen)"_s;
    EXPECT_EQ(plataforma.Textos(), (QStringList{esperado, esperado}));
    EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Error);
}

TEST_F(LogicaImprimirPrueba, ElResumenEsUnaPaginaConLosDatosDelTrabajo) {
    // The skip comes first because every check here reads the PDF's text.
    if (const QString f = prueba::FaltanHerramientasPdf(); !f.isEmpty())
        GTEST_SKIP() << f.toStdString();
    LogicaImprimir logica = Logica();
    logica.ElegirApuestasPorBoleto(1);
    ValoresImprimir v = logica.ValoresIniciales();
    // The summary shows the slip count from two bets a slip (12), the chosen model's label and the
    // unchanged price.
    v.modelo = ModeloBoleto::MartesViernes830;
    ASSERT_TRUE(logica.ImprimirResumen(v, Pdf(), QLocale(QLocale::C)));
    EXPECT_EQ(PaginasUltimo(), 1);
    const QString texto = prueba::TextoPdf(rutas.back());
    for (const QString& linea :
         {u"Nombre combinación : MiBase"_s, u"Combinación ...... : 10 Números"_s,
          u"Tipo de Boleto ... : España: M+V 830"_s, u"Nº de Boletos .... : 12"_s,
          u"Precio ........... : 46.00 Euros"_s})
        EXPECT_TRUE(texto.contains(linea)) << linea.toStdString() << "\n" << texto.toStdString();
}

TEST_F(LogicaImprimirPrueba, VolverGuardaMargenesYOrientacion) {
    LogicaImprimir logica = Logica();
    ValoresImprimir v = logica.ValoresIniciales();
    // "-" is not a number, so the left margin becomes 1000. Volver writes the top margin, the left
    // margin and the orientation to the given path with CRLF endings.
    v.margenIzquierdo = u"-"_s;
    v.margenSuperior = u"250"_s;
    v.orientacion = 0;
    const QString ruta = carpeta.filePath(u"config_imp.txt"_s);
    logica.Volver(v, ruta);
    EXPECT_EQ(v.margenIzquierdo, u"1000"_s);
    EXPECT_EQ(config, (ConfiguracionImpresion{250, 1000, 0}));
    EXPECT_EQ(prueba::Leer(ruta), QByteArray("250\r\n1000\r\n0\r\n"));
}

// The PDF's suggested name: the base name without ".xml" and what is printed,
// in the window's language; an empty name is "ZORVANDIA"; a path in the box
// gives only its last part.
TEST(NombrePdf, LaBaseSinXmlYLoImpreso) {
    const struct {
        QString base;
        Impreso que;
        Idioma idioma;
        QString esperado;
    } casos[] = {
        {u"mi-base.xml"_s, Impreso::Boletos, Idioma::Espanol, u"mi-base - boletos.pdf"_s},
        {u"mi-base.XML"_s, Impreso::Boletos, Idioma::Ingles, u"mi-base - slips.pdf"_s},
        {u"  sorteo 12  "_s, Impreso::Calibracion, Idioma::Espanol,
         u"sorteo 12 - calibración.pdf"_s},
        {u"sorteo.xml.bak"_s, Impreso::Resumen, Idioma::Ingles, u"sorteo.xml.bak - summary.pdf"_s},
        {QString(), Impreso::Resumen, Idioma::Espanol, u"ZORVANDIA - resumen.pdf"_s},
        {u".xml"_s, Impreso::Calibracion, Idioma::Ingles, u"ZORVANDIA - calibration.pdf"_s},
        {u"../../etc/base.xml"_s, Impreso::Boletos, Idioma::Espanol, u"base - boletos.pdf"_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NombrePdf(c.base, c.que, c.idioma), c.esperado) << c.base.toStdString();
}

}  // namespace
}  // namespace zorvandia
