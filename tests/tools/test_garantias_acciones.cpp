// The report and the save of the guarantees tool: Msj::GarantiasNoCalculadas before any
// calculation, the tabulated report, the holes saved as importable bet lines.
#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "AyudaGarantias.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "files/ImportarASCII.h"
#include "tools/GarantiasAcciones.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// Seven numbers against the one final bet 1..5, calculated at a level.
struct Escenario {
    // Seven numbers give C(7,5) = 21 cases of five numbers.
    Estado estado = EstadoConNumeros(7);
    PlataformaGrabadora plataforma;
    DialogosFichero dialogos;
    ObservadorGarantias observador;
    VistaGarantias vista;

    // Calculates over the total system and builds the view with the C locale, so the expected
    // report text does not depend on the machine's number format.
    explicit Escenario(int nivel = 5) {
        estado.ApuestasFinales = Finales({{1, 2, 3, 4, 5}});
        vista = MostrarGarantias(CalcularGarantias(estado, SistemaReferencia::Total, nivel,
                                                   estado.ApuestasFinales, observador),
                                 nivel, estado.Idioma, QLocale::c());
    }
};

QString Leer(const QString& ruta) {
    QFile f(ruta);
    // An unreadable file yields an empty string, so a failed write surfaces as a text mismatch.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

// A default-constructed view counts as not calculated. Both actions must refuse with the error
// message in either language, and open neither the editor nor a dialog.
TEST(GarantiasAcciones, SinCalcularElInformeYElGuardadoDanElMensaje61) {
    for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        Escenario s;
        s.estado.Idioma = idioma;
        const VistaGarantias vacia;
        // A save path is queued so a save dialog could succeed; the empty dialogos list then shows
        // the dialog was never asked for.
        s.plataforma.rutasGuardar.enqueue(u"/tmp/no-debe-escribirse.txt"_s);
        EXPECT_FALSE(VerInformeGarantias(vacia, u"T"_s, idioma, s.plataforma));
        EXPECT_FALSE(GuardarGarantias(vacia, s.estado, SistemaReferencia::Total, 5, 5, s.dialogos,
                                      s.plataforma, s.observador));
        ASSERT_EQ(s.plataforma.mensajes.size(), 2);
        for (const auto& m : s.plataforma.mensajes) {
            EXPECT_EQ(m.texto, Mensaje(Msj::GarantiasNoCalculadas, idioma));
            EXPECT_EQ(m.icono, Icono::Error);
        }
        EXPECT_TRUE(s.plataforma.editados.isEmpty());
        EXPECT_TRUE(s.plataforma.dialogos.isEmpty());
    }
}

TEST(GarantiasAcciones, InformeTabuladoEnElEditor) {
    // Qt's test mode points standard locations at test folders, so the report handed to the editor
    // is not written into the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
    Escenario s;
    ASSERT_TRUE(VerInformeGarantias(s.vista, u"Cabecera"_s, Idioma::Espanol, s.plataforma));
    ASSERT_EQ(s.plataforma.editados.size(), 1);
    const QString texto = Leer(s.plataforma.editados[0]);
    // The report separates its lines with CRLF.
    const QStringList lineas = texto.split(u"\r\n"_s);
    EXPECT_EQ(lineas[0], u"Cabecera"_s);
    EXPECT_EQ(lineas[2],
              u"  Apuestas  Porcentajes                   de 5          de 4"
              u"          de 3          de 2          de 1          de 0"_s);
    // b = 5: one case; b = 4: 10 cases; b = 3: 10 cases (those with 6 and 7).
    EXPECT_EQ(lineas[3],
              u"         1  004.762% 5 si 5                1-1           0-0"
              u"           0-0           0-0           0-0           0-0"_s);
    // The best-3 row has 10 cases and reaches 100% cumulatively, since 1 + 10 + 10 = 21.
    EXPECT_EQ(lineas[5],
              u"        10  100.000% 3 si 5                                  "
              u"          1-1           0-0           0-0           0-0"_s);
    EXPECT_TRUE(texto.endsWith(s.vista.resumen + u"\r\n"_s));
}

// Saving holes below 4 keeps the 10 cases whose best is 3, which are those holding 6 and 7. The
// first one is 1 2 3 6 7.
TEST(GarantiasAcciones, LosAgujerosSeGuardanComoApuestasQueSeReimportan) {
    QTemporaryDir carpeta;
    Escenario s;
    const QString ruta = carpeta.filePath(u"agujeros.txt"_s);
    s.plataforma.rutasGuardar.enqueue(ruta);
    ASSERT_TRUE(GuardarGarantias(s.vista, s.estado, SistemaReferencia::Total, 5, 4, s.dialogos,
                                 s.plataforma, s.observador));
    // Empty parts are skipped so the trailing CRLF does not add a phantom line.
    const QStringList lineas = Leer(ruta).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), 10);
    const uint8_t primera[5] = {1, 2, 3, 6, 7};
    EXPECT_EQ(lineas[0], LineaApuesta(primera, u" "_s, u" "_s));

    std::vector<uint8_t> leidas;
    ContadoresASCII contadores;
    // Reading the file back as imported bets gives all 10 and raises no message, showing the saved
    // lines are in the importable format.
    EXPECT_EQ(ImportarASCII(ruta, leidas, true, contadores, Idioma::Espanol, s.plataforma), 10);
    EXPECT_TRUE(s.plataforma.mensajes.isEmpty());
}

TEST(GarantiasAcciones, GuardadoRechazadoOFallido) {
    {  // Pairs are not bets: nothing is asked or written.
        // At level 2 the cases have two numbers and cannot be written as bets. Only the
        // incomplete-cases warning is shown.
        Escenario s(2);
        EXPECT_FALSE(GuardarGarantias(s.vista, s.estado, SistemaReferencia::Total, 2, 2, s.dialogos,
                                      s.plataforma, s.observador));
        EXPECT_EQ(s.plataforma.Textos(), QStringList{AvisoCasosIncompletos(Idioma::Espanol)});
        EXPECT_TRUE(s.plataforma.dialogos.isEmpty());
    }
    {  // A folder that does not exist: Msj::ErrorGuardarReduccion with the reason.
        Escenario s;
        // Writing into a missing folder fails after the path is chosen. The message is the save
        // error followed by " (" and the reason.
        s.plataforma.rutasGuardar.enqueue(u"/nonexistent-folder/x.txt"_s);
        EXPECT_FALSE(GuardarGarantias(s.vista, s.estado, SistemaReferencia::Total, 5, 5, s.dialogos,
                                      s.plataforma, s.observador));
        ASSERT_EQ(s.plataforma.mensajes.size(), 1);
        EXPECT_TRUE(s.plataforma.mensajes[0].texto.startsWith(
            Mensaje(Msj::ErrorGuardarReduccion, Idioma::Espanol) + u" ("_s));
    }
}
