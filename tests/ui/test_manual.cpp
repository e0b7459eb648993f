// The help manual built with the program: both languages' chapters are in the
// PDF, Spanish first, and the Help action opens it without message 40 once it
// lies beside the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "ui/Enlaces.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

const QString kPdf = QString::fromUtf8(ZORVANDIA_MANUAL_PDF);

// The PDF's text, with typographic ligatures (fi, fl) made plain letters.
QString TextoDelPdf() {
    QProcess p;
    p.start(u"pdftotext"_s, {kPdf, u"-"_s});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

}  // namespace

TEST(Manual, CapitulosEnEspanolYLuegoEnIngles) {
    ASSERT_TRUE(QFile::exists(kPdf)) << kPdf.toStdString();
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString texto = TextoDelPdf();
    const QStringList espanol{u"Manual de usuario"_s,
                              u"1. Primeros pasos"_s,
                              u"2. Selección de números y estrellas"_s,
                              u"3. Los filtros"_s,
                              u"4. Opciones de reducción"_s,
                              u"5. Calcular y leer los recuentos"_s,
                              u"6. Ficheros e informes"_s,
                              u"7. Herramientas"_s,
                              u"8. Imprimir boletos"_s,
                              u"9. La línea de órdenes"_s,
                              u"10. Ayuda, versión y acerca de"_s};
    const QStringList ingles{u"User manual"_s,
                             u"1. Getting started"_s,
                             u"2. Selecting numbers and stars"_s,
                             u"3. Filters"_s,
                             u"4. Reduction options"_s,
                             u"5. Calculating and reading the counts"_s,
                             u"6. Files and reports"_s,
                             u"7. Tools"_s,
                             u"8. Printing slips"_s,
                             u"9. The command line"_s,
                             u"10. Help, version and about"_s};
    const qsizetype inicioIngles = texto.indexOf(ingles[0]);
    ASSERT_GT(inicioIngles, 0);
    for (const QString& t : espanol) {
        const qsizetype i = texto.indexOf(t);
        EXPECT_TRUE(i >= 0 && i < inicioIngles) << t.toStdString();
    }
    for (const QString& t : ingles) EXPECT_GE(texto.indexOf(t, inicioIngles), 0) << t.toStdString();
}

TEST(Manual, SeAbreJuntoAlProgramaSinMensaje40) {
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(RutaAyuda());
    const QString junto = RutaAyudaJuntoAlPrograma();
    QFile::remove(junto);
    PlataformaGrabadora p;
    EXPECT_FALSE(AbrirAyuda(p, kEspanol));
    EXPECT_EQ(p.mensajes.size(), 1);

    ASSERT_TRUE(QFile::copy(kPdf, junto));
    p = PlataformaGrabadora{};
    EXPECT_TRUE(AbrirAyuda(p, kEspanol));
    EXPECT_TRUE(p.mensajes.isEmpty());
    EXPECT_EQ(p.abiertos, QStringList{junto});
    QFile::remove(junto);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
