// The print window on a machine with no printer: it opens without a message
// with the PDF destination chosen, prints a slip to the PDF file the save
// dialog names, and its preview shows the crosses the PDF shows (both read by
// the ink of every box, the PDF through pdftoppm). Both languages, with
// screenshots.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "print/DestinosImpresion.h"
#include "print/GeometriaBoleto.h"
#include "print/ventanas/PanelVistaPrevia.h"
#include "print/ventanas/frmImprimir.h"
#include "tests/apoyo/AyudaImpresion.h"
#include "tests/apoyo/AyudaPdf.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "tests/apoyo/FilasIdiomas.h"
#include "tests/apoyo/TextoEsperado.h"

namespace zorvandia {

using namespace Qt::StringLiterals;
using prueba::Control;

namespace {

constexpr int kDpiPdf = 144;
constexpr double kPxPdf = kDpiPdf / 1440.0;

// Every number and star box of the five blocks, in a fixed order, with
// whether it holds a cross on an image whose pixel (0, 0) is twip `origen`.
std::vector<bool> Cruces(const QImage& imagen, double pxPorTwip, QPoint origen) {
    std::vector<bool> marcadas;
    auto leer = [&](const QRect& caja) {
        marcadas.push_back(prueba::Tinta(imagen, caja.translated(origen), pxPorTwip) > 0.05);
    };
    for (int bloque = 1; bloque <= 5; ++bloque) {
        for (int n = 1; n <= 50; ++n) leer(RectanguloNumero(bloque, n));
        for (int s = 1; s <= 11; ++s) leer(RectanguloEstrella(bloque, s));
    }
    return marcadas;
}

// The boxes the bets mark, in the order of Cruces().
std::vector<bool> CrucesEsperadas(const std::vector<std::array<uint8_t, 7>>& bloques) {
    std::vector<bool> marcadas;
    for (size_t b = 0; b < 5; ++b) {
        for (int n = 1; n <= 50; ++n)
            marcadas.push_back(b < bloques.size() &&
                               std::find(bloques[b].begin(), bloques[b].begin() + 5, n) !=
                                   bloques[b].begin() + 5);
        for (int s = 1; s <= 11; ++s)
            marcadas.push_back(b < bloques.size() && (bloques[b][5] == s || bloques[b][6] == s));
    }
    return marcadas;
}

}  // namespace

class PruebaFrmImprimirPdf : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta;

  private Q_SLOTS:
    void initTestCase() {
        // No print server to ask: the machine has no printer installed.
        qputenv("CUPS_SERVER", carpeta.filePath(u"sin-cups.sock"_s).toUtf8());
        const QString falta = prueba::FaltanHerramientasPdf();
        if (!falta.isEmpty()) QSKIP(qPrintable(falta));
    }

    void SinImpresoraImprimeUnBoletoEnPdfComoLoMuestraLaVista_data() { prueba::FilasIdiomas(); }
    void SinImpresoraImprimeUnBoletoEnPdfComoLoMuestraLaVista() {
        QFETCH(Idioma, idioma);
        const auto lengua = idioma;
        std::vector<std::array<uint8_t, 7>> filas;
        std::vector<uint8_t> apuestas;
        for (uint8_t i = 0; i < 7; ++i) {
            filas.push_back({uint8_t(1 + i), uint8_t(11 + i), uint8_t(21 + 2 * i), uint8_t(36 + i),
                             uint8_t(44 + i), uint8_t(1 + i), uint8_t(11 - i)});
            apuestas.insert(apuestas.end(), filas.back().begin(), filas.back().end());
        }
        ConfiguracionImpresion config{600, 400, 0};
        PlataformaGrabadora plataforma;
        frmImprimir ventana(config, EntradaImprimir{kOrigenPrincipal, 7, &apuestas, u"Pdf"_s, {}},
                            lengua, plataforma);
        ventana.FijarRutaConfiguracion(carpeta.filePath(u"config_imp.txt"_s));
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        QVERIFY(plataforma.mensajes.isEmpty());  // no complaint about the missing printer
        auto* destino = Control<QComboBox>(&ventana, u"cboNombreImpresora"_s);
        QCOMPARE(destino->count(), 1);
        QCOMPARE(destino->currentText(), TextoDestinoPdf(lengua));

        Control<QRadioButton>(&ventana, u"optImBoletos(2)"_s)->click();
        auto* numero = Control<QLineEdit>(&ventana, u"txtNBoleto"_s);
        numero->selectAll();
        QTest::keyClicks(numero, u"2"_s);
        const auto* vista = Control<PanelVistaPrevia>(&ventana, u"picVistaPrevia"_s);
        QCOMPARE(vista->Paginas(), 1);
        QCOMPARE(Control<QLabel>(&ventana, u"lblPaginaVista"_s)->text(),
                 prueba::Esperado(lengua, u"Boleto 2 (1 de 1)"_s, u"Ticket 2 (1 of 1)"_s));
        const QString etiqueta = QString::fromUtf8(QTest::currentDataTag());
        prueba::Captura(&ventana, u"frmImprimir-pdf-"_s + etiqueta);

        const QString pdf = carpeta.filePath(u"boleto-%1.pdf"_s.arg(etiqueta));
        plataforma.rutasGuardar.enqueue(pdf);
        QTest::mouseClick(Control(&ventana, u"cmdImprimir"_s), Qt::LeftButton);
        QVERIFY2(plataforma.mensajes.isEmpty(), qPrintable(plataforma.Textos().join(u'|')));
        QCOMPARE(plataforma.dialogos.size(), 1);
        QCOMPARE(plataforma.dialogos[0].nombreInicial,
                 prueba::Esperado(lengua, u"Pdf - boletos.pdf"_s, u"Pdf - slips.pdf"_s));
        QCOMPARE(prueba::PaginasPdf(pdf), 1);

        const QImage pagina = prueba::PaginaPdf(pdf, 1, kDpiPdf);
        QVERIFY(!pagina.isNull());
        const std::vector<bool> enPdf = Cruces(pagina, kPxPdf, QPoint(400, 600));
        QVERIFY(enPdf == CrucesEsperadas({filas[5], filas[6]}));  // slip 2: bets 6 and 7
        const std::vector<bool> enVista =
            Cruces(vista->Imagen(), PanelVistaPrevia::kPxPorTwip, QPoint(0, 0));
        QVERIFY(enVista == enPdf);
        QVERIFY(prueba::TextoPdf(pdf).contains(u"Bol.: 2 de 2"_s));
    }
};

}  // namespace zorvandia

QTEST_MAIN(zorvandia::PruebaFrmImprimirPdf)
#include "test_frm_imprimir_pdf.moc"
