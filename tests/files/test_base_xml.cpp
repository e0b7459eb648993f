/*
 * Checks the base file's XML. It pins the exact text of EscribirBaseXML: CRLF lines, single-quoted
 * attributes, escaped values and empty subgroups kept in their place. It then runs a save-and-open
 * round trip through GuardarBase and AbrirBase, loads a file with no marks, checks the errors and
 * ASCII notice shown on open, the .xml extension fix, cancelled or refused actions, the overwrite
 * question and byte-stable output. The Escenario fixture puts every filter away from its default,
 * so the round trip compares a full ConfiguracionFiltros. PlataformaGrabadora answers each dialog
 * from its queues (rutasGuardar, rutasAbrir, respuestas) and records messages, so each queue must
 * be filled before the call that takes from it.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "core/Version.h"
#include "files/AccionesBase.h"
#include "files/EscrituraBase.h"
#include "files/LecturaBase.h"
#include "tests/apoyo/AyudaPruebas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// Every member of every filter away from its default (the editor pages stay
// at 1: they are not part of the file).
ConfiguracionFiltros ConfiguracionLlena() {
    ConfiguracionFiltros f;
    // Bajos and Altos alternate, so the file lists the indices holding 1: '0,2,4' for Bajos and
    // '1,3,5' for Altos.
    f.Bajos = {1, 0, 1, 0, 1, 0};
    f.Altos = {0, 1, 0, 1, 0, 1};
    f.Decena0109 = {1, 1, 0, 0, 0, 0};
    f.Decena1019 = {0, 1, 1, 0, 0, 0};
    f.Decena2029 = {0, 0, 1, 1, 0, 0};
    f.Decena3039 = {0, 0, 0, 1, 1, 0};
    f.Decena4050 = {0, 0, 0, 0, 1, 1};
    // The file writes entries 1 to 7 only, so these eight values come out as '1,0,1,0,1,0,1'.
    f.FigurasDecenas = {0, 1, 0, 1, 0, 1, 0, 1};
    f.Distancia12Minima = 1, f.Distancia12Maxima = 12;
    f.Distancia23Minima = 2, f.Distancia23Maxima = 23;
    // A negative minimum, written back verbatim as '-3'.
    f.Distancia34Minima = -3, f.Distancia34Maxima = 34;
    f.Distancia45Minima = 4, f.Distancia45Maxima = 45;
    f.Distancia15Minima = 15, f.Distancia15Maxima = 49;
    f.DistanciasOrdenadas = 1;
    // Groups whose number is a multiple of 3 stay at their defaults. Each other group g gets
    // numbers g%50+1 and 7g%50+1 and hit count g%6: group 1 gets numbers 2 and 8 and hit count 1.
    for (int g = 1; g <= kNumGrupos; ++g) {
        if (g % 3 == 0) continue;
        f.GruposNumeros[g][g % 50 + 1] = 1;
        f.GruposNumeros[g][g * 7 % 50 + 1] = 1;
        f.GruposAciertos[g][g % 6] = 1;
    }
    f.ParesActivos = {1, 0, 0, 1, 1, 0};
    f.NumerosSeguidos = {1, 1, 0, 0, 0, 1};
    f.FigurasSeguidos = {0, 0, 1, 1, 0, 0, 1, 1};
    // Interval i runs from 10·i to 30·i, so interval 1 is written as suma='10-30'.
    for (int i = 1; i <= 6; ++i)
        f.SumaMinima[i] = static_cast<int16_t>(i * 10),
        f.SumaMaxima[i] = static_cast<int16_t>(i * 30);
    // Each ending digit d marks the hit counts d%6 and (d+1)%6: digit 5 marks 5 and 0.
    for (int d = 0; d <= 9; ++d) f.TerminadosEn[d][(d + 1) % 6] = f.TerminadosEn[d][d % 6] = 1;
    f.SumaTerminacionesMinimo = 3;
    f.SumaTerminacionesMaximo = 44;
    // Like FigurasDecenas, entry 0 is not written, so the file shows '1,1,0,0,1,0,0'.
    f.FigurasTerminaciones = {0, 1, 1, 0, 0, 1, 0, 0};
    // Related groups: subgroups with gaps (1 and 3; 2 only), all four, none.
    for (int g = 1; g <= kNumBloques; ++g) {
        const int base = (g - 1) * 4;
        // g%4 chooses the shape. 1 fills subgroups 1 and 3, leaving a gap at 2; 2 fills all four;
        // 3 fills subgroup 2 only; 0 leaves the block empty.
        const int forma = g % 4;
        if (forma == 0) continue;
        for (int s = 1; s <= 4; ++s) {
            const bool lleno =
                forma == 2 || (forma == 1 && s != 2 && s != 4) || (forma == 3 && s == 2);
            // For block 1 this gives numbers (1+1)%50+1 = 3 and (1+3)%50+1 = 5, the '3' and '5'
            // expected in the written group.
            if (lleno) f.SubgruposNumeros[base + s][(g + s) % 50 + 1] = 1;
        }
        // Block 1 of each group gets hit count g%6 and block 4 gets hit count 5, giving '1' and
        // '5' for group 1.
        f.CondicionesAciertos[base + 1][g % 6] = 1;
        f.CondicionesAciertos[base + 4][5] = 1;
    }
    // Position i marks i, i+10, i+20 and so on, up to kMaxNumeros.
    for (int i = 1; i <= 5; ++i)
        for (int v = i; v <= kMaxNumeros; v += 10) f.Posiciones[i][v] = 1;
    return f;
}

// A view and a state that exercise every part of the file. BaseGuardada starts false, so a
// successful save or open shows up as it turning true.
struct Escenario {
    VistaBase vista;
    Estado estado;
    Escenario() {
        // The bitsets are zero-based and the file is one-based: bits 0, 8, 26 and 49 are written
        // as 1,9,27,50, and stars 2 and 10 as 3,11.
        vista.numeros.set(0).set(8).set(26).set(49);
        vista.estrellas.set(2).set(10);
        // The ampersand and the apostrophe must come out as &amp; and &apos; in the attribute, and
        // come back unchanged on load.
        vista.rutaASCII = u"/tmp/sis & co/l'apuesta.txt"_s;
        // Read back in this order as tipo, porcentaje, nColumnas, modoNumApuestas, ciclos and
        // aleatorio, as the round trip checks.
        vista.reduccion = {kGarantia4, u"87"_s, u"33"_s, true, false, true};
        vista.modoEstrellas = kEstrellasConsecutivas;
        estado.CombinacionGanadora = {7, 14, 21, 28, 35, 10, 11};
        estado.Filtros = ConfiguracionLlena();
        estado.Activados = {1, 0, 2, 1, 1, 0, 1, 2, 0, 1};
        estado.BaseGuardada = false;
    }
};

}  // namespace

// A fixed time and a Spanish locale make the text deterministic, so fixed runs of it can be
// compared, including hora='10:30:05'.
TEST(EscribirBaseXML, TextoLineaALineaConComillasSimplesYValoresEscapados) {
    const Escenario e;
    const QString texto =
        EscribirBaseXML(e.vista, e.estado, QDateTime(QDate(2026, 12, 13), QTime(10, 30, 5)),
                        QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_TRUE(texto.startsWith(u"<XML>\r\n<BASE>\r\n<DatosGeneracionFicheroXML fecha='"_s));
    EXPECT_TRUE(
        texto.contains(u"' hora='10:30:05'/>\r\n<Programa nombre='ZORVANDIA' version='"_s +
                       QString::fromUtf16(kVersionPrograma) +
                       u"' />\r\n<Combinacion>\r\n<Base_Numeros numeros='1,9,27,50'/>\r\n"
                       u"<Base_Estrellas estrellas='3,11'/>\r\n</Combinacion>\r\n"
                       u"<CombinacionGanadora valor='7,14,21,28,35,10,11' />\r\n"
                       u"<BaseASCII valor='/tmp/sis &amp; co/l&apos;apuesta.txt' />\r\n"
                       u"<Filtros>\r\n<Filtro nombre='ALTOSBAJOS' activado='1'>\r\n"
                       u"<Bajos valores='0,2,4' />\r\n<Altos valores='1,3,5' />\r\n</Filtro>\r\n"
                       u"<Filtro nombre='DECENAS' activado='0'>\r\n"_s));
    EXPECT_TRUE(texto.contains(u"<FigurasDecenas valores='1,0,1,0,1,0,1'/>\r\n"_s));
    EXPECT_TRUE(texto.contains(u"<Distancia34Minima valor='-3' />\r\n"_s));
    EXPECT_TRUE(texto.contains(u"<intervalos>\r\n<intervalo numero='1' suma='10-30'/>\r\n"_s));
    EXPECT_TRUE(texto.contains(
        u"<SumaTerminaciones suma='3-44'/>\r\n<FigurasTerminaciones valores='1,1,0,0,1,0,0'/>\r\n"_s));
    // A related group whose subgroup 2 is empty keeps its place for subgroup 3.
    EXPECT_TRUE(texto.contains(
        u"<grupo numero='1'>\r\n<subgrupos>\r\n<subgrupo numero='1' numeros='3' />\r\n"
        u"<subgrupo numero='2' numeros='' />\r\n<subgrupo numero='3' numeros='5' />\r\n"
        u"</subgrupos>\r\n<condiciones>\r\n<aciertos bloque='1' valores='1' />\r\n"
        u"<aciertos bloque='4' valores='5' />\r\n</condiciones>\r\n</grupo>\r\n"_s));
    EXPECT_TRUE(texto.endsWith(
        u"<Reduccion>\r\n<Tipo descripcion='4 (n-1)' valor='1' />\r\n"
        u"<Porcentaje valor='87' />\r\n<ActivarPorcentaje valor='0' />\r\n"
        u"<NuApuestas valor='33' />\r\n<ActivarCiclos valor='0' />\r\n"
        u"<Aleatorio valor='1' />\r\n<Estrellas descripcion='1 (n-1)' valor='1' />\r\n"
        u"</Reduccion>\r\n</BASE>\r\n</XML>\r\n"_s));
    // Splitting on CRLF must leave no lone CR or LF, and no line may be indented.
    for (const QString& linea : texto.split(u"\r\n"_s)) {
        EXPECT_FALSE(linea.contains(u'\n') || linea.contains(u'\r'));
        EXPECT_FALSE(linea.startsWith(u' ')) << linea.toStdString();
    }
}

// Saves the fixture, then opens the file into a fresh view and state, and expects every setting
// back.
TEST(BaseXML, IdaYVueltaConservaTodoElAjuste) {
    QTemporaryDir carpeta;
    Escenario e;
    e.estado.Filtros.GruposNumeros[3][10] = 1;  // numbers without a hit count: not saved
    PlataformaGrabadora p;
    DialogosFichero dialogos;
    // The save dialog returns an upper-case .XML; the file is written and recorded as lower-case
    // prueba.xml.
    p.rutasGuardar.enqueue(carpeta.filePath(u"prueba.XML"_s));
    ASSERT_TRUE(GuardarBase(e.vista, e.estado, dialogos, p));
    EXPECT_EQ(e.vista.ficheroBASE, u"prueba.xml"_s);
    EXPECT_EQ(e.vista.rutaBASE, carpeta.filePath(u"prueba.xml"_s));
    EXPECT_TRUE(e.estado.BaseGuardada);
    // A successful save shows no message at all.
    EXPECT_TRUE(p.mensajes.isEmpty());

    VistaBase vista;
    Estado estado;
    estado.Filtros.Bajos[5] = 1;  // not in the file: the load starts from the defaults
    p.rutasAbrir.enqueue(carpeta.filePath(u"prueba.xml"_s));
    ASSERT_TRUE(AbrirBase(vista, estado, dialogos, p));

    ConfiguracionFiltros esperada = ConfiguracionLlena();
    // Group 3's extra number is missing here because group 3 has no hit count, so the load matches
    // the untouched ConfiguracionLlena.
    EXPECT_TRUE(estado.Filtros == esperada);
    EXPECT_EQ(estado.Activados, e.estado.Activados);
    EXPECT_EQ(estado.CombinacionGanadora, e.estado.CombinacionGanadora);
    EXPECT_EQ(vista.numeros, e.vista.numeros);
    EXPECT_EQ(vista.estrellas, e.vista.estrellas);
    EXPECT_EQ(vista.reduccion.tipo, kGarantia4);
    EXPECT_EQ(vista.reduccion.porcentaje, u"87"_s);
    EXPECT_EQ(vista.reduccion.nColumnas, u"33"_s);
    EXPECT_TRUE(vista.reduccion.modoNumApuestas);
    EXPECT_FALSE(vista.reduccion.ciclos);
    EXPECT_TRUE(vista.reduccion.aleatorio);
    EXPECT_EQ(vista.modoEstrellas, kEstrellasConsecutivas);
    EXPECT_EQ(vista.ficheroBASE, u"prueba.xml"_s);
    EXPECT_TRUE(estado.BaseGuardada);
    // The only message is the ASCII warning, with the path read back unchanged.
    ASSERT_EQ(p.mensajes.size(), 1);
    EXPECT_EQ(p.mensajes[0].icono, Icono::Aviso);
    // The path in the notice is the unescaped one, placed between the two messages as " (path)"
    // followed by CRLF.
    EXPECT_EQ(p.mensajes[0].texto, Mensaje(Msj::BaseImportadaDeASCII, Idioma::Espanol) +
                                       u" (/tmp/sis & co/l'apuesta.txt)\r\n"_s +
                                       Mensaje(Msj::ImportarDeNuevoDesdeFichero, Idioma::Espanol));
}

// With no marks the number and star attributes are written empty. Loading such a file clears marks
// set beforehand rather than keeping them.
TEST(BaseXML, SinMarcasSeGuardaVacioYAlCargarLimpiaLaRejilla) {
    QTemporaryDir carpeta;
    VistaBase vacia;
    Estado estado;
    PlataformaGrabadora p;
    DialogosFichero dialogos;
    EXPECT_TRUE(
        EscribirBaseXML(vacia, estado)
            .contains(u"<Base_Numeros numeros=''/>\r\n<Base_Estrellas estrellas=''/>\r\n"_s));
    // The path has no extension; the file is written as vacia.xml, the name read back below.
    p.rutasGuardar.enqueue(carpeta.filePath(u"vacia"_s));
    ASSERT_TRUE(GuardarBase(vacia, estado, dialogos, p));

    VistaBase vista;
    vista.numeros.set(4);
    vista.estrellas.set(1);
    const LecturaBase lectura = CargarBase(carpeta.filePath(u"vacia.xml"_s), vista, estado);
    EXPECT_TRUE(vista.numeros.none());
    EXPECT_TRUE(vista.estrellas.none());
    EXPECT_TRUE(lectura.ErroresXML.isEmpty());
    EXPECT_FALSE(lectura.baseASCII);
}

// The fixture holds both bad values and an ASCII origin. The error box comes first, then the ASCII
// warning.
TEST(BaseXML, AbrirMuestraLosErroresYElAvisoDelFicheroASCII) {
    VistaBase vista;
    Estado estado;
    PlataformaGrabadora p;
    DialogosFichero dialogos;
    p.rutasAbrir.enqueue(Datos("base_casos.xml"));
    ASSERT_TRUE(AbrirBase(vista, estado, dialogos, p));
    ASSERT_EQ(p.mensajes.size(), 2);
    EXPECT_EQ(p.mensajes[0].icono, Icono::Error);
    EXPECT_TRUE(p.mensajes[0].texto.startsWith(
        Mensaje(Msj::ErroresAlAbrirBase, Idioma::Espanol) +
        u"\r\n\r\nCOMBINACION GANADORA : ESTRELLAS MAYORES DE 11\r\nALTOS Y BAJOS : "_s));
    EXPECT_EQ(p.mensajes[1].texto, Mensaje(Msj::BaseImportadaDeASCII, Idioma::Espanol) +
                                       u" (/datos/sistemas/mi & tu's.txt)\r\n"_s +
                                       Mensaje(Msj::ImportarDeNuevoDesdeFichero, Idioma::Espanol));
    EXPECT_EQ(vista.ficheroBASE, u"base_casos.xml"_s);
    // The open still counts as done and the base as saved, despite the errors.
    EXPECT_TRUE(estado.BaseGuardada);
}

TEST(BaseXML, ExtensionDeLaRutaAlGuardar) {
    // An extension of up to five characters after the file name's last dot is replaced by .xml. A
    // six-character one is kept and .xml is appended: base.abcdef becomes base.abcdef.xml.
    const std::pair<QString, QString> casos[] = {
        {u"/d/base"_s, u"/d/base.xml"_s},
        {u"/d/base.XML"_s, u"/d/base.xml"_s},
        {u"/d/base.txt"_s, u"/d/base.xml"_s},
        {u"/d/base.abcde"_s, u"/d/base.xml"_s},
        {u"/d/base.abcdef"_s, u"/d/base.abcdef.xml"_s},
        {u"/d/v1.2/ab"_s, u"/d/v1.2/ab.xml"_s},  // a dot in the folder is no extension
        {u"/d/a.b"_s, u"/d/a.xml"_s},
    };
    for (const auto& [ruta, esperada] : casos) EXPECT_EQ(CorregirExtensionXML(ruta), esperada);
}

TEST(BaseXML, AccionesCanceladasORechazadasNoCambianNada) {
    QTemporaryDir carpeta;
    Escenario e;
    const VistaBase antes = e.vista;
    PlataformaGrabadora p;
    DialogosFichero dialogos;
    // No path is queued, so the save dialog counts as cancelled and no message is shown.
    EXPECT_FALSE(GuardarBase(e.vista, e.estado, dialogos, p));  // cancelled
    // The folder does not exist, so the write fails and one error message is shown, made of
    // ErrorGuardarFichero followed by " (".
    p.rutasGuardar.enqueue(carpeta.filePath(u"no/existe/base.xml"_s));
    EXPECT_FALSE(GuardarBase(e.vista, e.estado, dialogos, p));
    ASSERT_EQ(p.mensajes.size(), 1);
    EXPECT_TRUE(p.mensajes[0].texto.startsWith(Mensaje(Msj::ErrorGuardarFichero, Idioma::Espanol) +
                                               u" ("_s))
        << qPrintable(p.mensajes[0].texto);
    EXPECT_EQ(p.mensajes[0].icono, Icono::Error);
    EXPECT_FALSE(e.estado.BaseGuardada);
    EXPECT_EQ(e.vista.ficheroBASE, antes.ficheroBASE);

    // Unsaved: Msj::BaseSinGuardarContinuar answered No shows no dialog.
    p.mensajes.clear();
    p.rutasAbrir.enqueue(Datos("base_completa.xml"));
    EXPECT_FALSE(AbrirBase(e.vista, e.estado, dialogos, p));
    ASSERT_EQ(p.mensajes.size(), 1);
    EXPECT_EQ(p.mensajes[0].texto, Mensaje(Msj::BaseSinGuardarContinuar, Idioma::Espanol));
    EXPECT_EQ(p.mensajes[0].icono, Icono::Pregunta);
    // The two dialogs are the earlier saves'. The refused open adds none.
    EXPECT_EQ(p.dialogos.size(), 2);
    EXPECT_TRUE(e.estado.Filtros == ConfiguracionLlena());
    // Yes, then the dialog is cancelled: still nothing changes.
    p.rutasAbrir.clear();
    p.respuestas.enqueue(Respuesta::Si);
    EXPECT_FALSE(AbrirBase(e.vista, e.estado, dialogos, p));
    // This time the open dialog was shown, making three.
    EXPECT_EQ(p.dialogos.size(), 3);
    EXPECT_TRUE(e.estado.Filtros == ConfiguracionLlena());
    EXPECT_EQ(e.vista.ficheroBASE, antes.ficheroBASE);
    EXPECT_FALSE(e.estado.BaseGuardada);
}

// The dialog asked about "x"; the file written is "x.xml", which is asked
// about before it is replaced.
TEST(BaseXML, AlGuardarPreguntaPorElFicheroQueSeEscribe) {
    // Each answer gets a fresh folder that already holds x.xml, so both runs meet the overwrite
    // question.
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        QTemporaryDir carpeta;
        const QString existente = Escribir(carpeta, u"x.xml"_s, "anterior");
        Escenario e;
        PlataformaGrabadora p;
        DialogosFichero dialogos;
        p.rutasGuardar.enqueue(carpeta.filePath(u"x"_s));
        p.respuestas.enqueue(respuesta);
        const bool si = respuesta == Respuesta::Si;
        EXPECT_EQ(GuardarBase(e.vista, e.estado, dialogos, p), si);
        ASSERT_EQ(p.mensajes.size(), 1);
        EXPECT_EQ(p.mensajes[0].texto, Mensaje(Msj::FicheroYaExiste, Idioma::Espanol));
        EXPECT_EQ(p.mensajes[0].icono, Icono::Pregunta);
        // The old content survives only when the answer is No.
        EXPECT_EQ(Leer(existente) == "anterior", !si);
        EXPECT_EQ(e.estado.BaseGuardada, si);
    }
}

// Saving gives the same bytes every run: attributes in name order, not in the
// document's hash order.
TEST(BaseXML, GuardarDaSiempreLosMismosBytes) {
    QTemporaryDir carpeta;
    // Attributes given out of order, with an escaped one. Guardar sorts them by name, uses double
    // quotes, indents child elements by two spaces and writes a UTF-8 declaration.
    DocumentoXML doc;
    ASSERT_EQ(doc.CargarTexto(u"<?xml version='1.0'?><A z='1' b='2' m='&amp;' c='4' y='5' d='6' "
                              u"x='7'><B/><C>texto</C></A>"_s),
              kXmlCorrecto);
    const QString ruta = carpeta.filePath(u"d.xml"_s);
    ASSERT_TRUE(doc.Guardar(ruta));
    EXPECT_EQ(Leer(ruta).toStdString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<A b=\"2\" c=\"4\" d=\"6\" m=\"&amp;\" x=\"7\" y=\"5\" z=\"1\">"
              "\n  <B/>\n  <C>texto</C>\n</A>\n");

    // A saved base, loaded and saved again, must give identical bytes.
    Escenario e;
    PlataformaGrabadora p;
    DialogosFichero dialogos;
    const QString base = carpeta.filePath(u"base.xml"_s);
    p.rutasGuardar.enqueue(base);
    ASSERT_TRUE(GuardarBase(e.vista, e.estado, dialogos, p));
    DocumentoXML leido;
    ASSERT_EQ(leido.CargarFichero(base), kXmlCorrecto);
    ASSERT_TRUE(leido.Guardar(carpeta.filePath(u"otra.xml"_s)));
    EXPECT_EQ(Leer(carpeta.filePath(u"otra.xml"_s)), Leer(base));
}
