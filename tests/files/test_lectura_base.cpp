/*
 * Tests loading a saved base XML file into a VistaBase and an Estado in three ways: from a path
 * with CargarBase, from a parsed DocumentoXML with LeerSeccionesBase, and reading only the marks
 * of the combination with LeerCombinacionBase. Each test builds a fresh view and state, sometimes
 * with preset values, and loads a data file found through Datos. It then checks which settings
 * changed, which were kept and which were reset. It also checks ErroresXML, a text of CR LF
 * terminated lines, each headed by the name of the section that failed, in the language set in
 * Estado.
 */
#include <gtest/gtest.h>

#include "core/Idioma.h"
#include "files/LecturaBase.h"
#include "tests/apoyo/AyudaPruebas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// Splitting "A\r\nB\r\n" gives "A", "B" and a final empty piece, which must be present and is
// dropped. Empty text gives one empty piece and therefore an empty list.
QStringList LineasError(const QString& errores) {
    QStringList lineas = errores.split(u"\r\n"_s);
    EXPECT_TRUE(lineas.last().isEmpty()) << "every line ends in CR LF";
    lineas.removeLast();
    return lineas;
}

}  // namespace

// The complete handwritten file sets every part, gives no error text and no ASCII base. The
// winning combination is seven values, read here as five numbers followed by two stars.
TEST(LecturaBase, FicheroEscritoAManoCargaLosAjustesEsperados) {
    VistaBase vista;
    Estado estado;
    const LecturaBase lectura = CargarBase(Datos("base_completa.xml"), vista, estado);
    EXPECT_EQ(lectura.ErroresXML, QString());
    EXPECT_FALSE(lectura.baseASCII);

    EXPECT_EQ(vista.numeros, NumerosBaseCompleta());
    EXPECT_EQ(vista.estrellas, EstrellasBaseCompleta());
    EXPECT_EQ(estado.CombinacionGanadora, (std::array<uint8_t, 7>{4, 8, 15, 16, 23, 2, 9}));
    EXPECT_EQ(estado.Activados, (FiltrosActivados{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(vista.reduccion.tipo, kGarantia3);
    EXPECT_EQ(vista.reduccion.porcentaje, u"95"_s);
    EXPECT_FALSE(vista.reduccion.modoNumApuestas);
    EXPECT_EQ(vista.reduccion.nColumnas, u"12"_s);
    EXPECT_FALSE(vista.reduccion.ciclos);
    EXPECT_FALSE(vista.reduccion.aleatorio);
    EXPECT_EQ(vista.modoEstrellas, kEstrellasAlAzar);
    EXPECT_TRUE(estado.Filtros == FiltrosBaseCompleta());
}

// The same file is read in both languages, and only the error lines differ. Out-of-range marks are
// dropped with no error line. A star above 11 in the combination is stored as 0 and gives an error
// line.
TEST(LecturaBase, CasosDelLectorConSusLineasDeErrorEnCadaIdioma) {
    struct Caso {
        Idioma idioma;
        QString ganadora, altosBajos;
    };
    for (const Caso& caso :
         {Caso{Idioma::Espanol, u"COMBINACION GANADORA : ESTRELLAS MAYORES DE 11"_s,
               u"ALTOS Y BAJOS : "_s},
          Caso{Idioma::Ingles, u"WINNING NUMBERS : STARS > 11"_s, u"LOW AND HIGH NUMBERS : "_s}}) {
        VistaBase vista;
        Estado estado;
        estado.Idioma = caso.idioma;
        // Set beforehand so that a kept value can be told apart from one that was cleared or
        // rewritten.
        estado.Activados[0] = 1;
        const LecturaBase lectura = CargarBase(Datos("base_casos.xml"), vista, estado);
        // 51 and star 12 are skipped without a word.
        EXPECT_EQ(vista.numeros, MarcasNumeros().set(2).set(6));
        EXPECT_EQ(vista.estrellas, MarcasEstrellas().set(1).set(9));
        // A star above 11 becomes 0.
        EXPECT_EQ(estado.CombinacionGanadora, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 0, 9}));
        // Without `activado` the check box keeps its value; the children are read.
        EXPECT_EQ(estado.Activados[0], 1);
        EXPECT_EQ(estado.Filtros.Bajos[1], 1);
        EXPECT_EQ(estado.Filtros.Altos[4], 1);
        // Subgroups written as 10 and 11 of group 3 land on its first two slots.
        EXPECT_EQ(estado.Filtros.SubgruposNumeros[9][5], 1);
        EXPECT_EQ(estado.Filtros.SubgruposNumeros[9][6], 1);
        EXPECT_EQ(estado.Filtros.SubgruposNumeros[10][7], 1);
        EXPECT_EQ(estado.Filtros.SubgruposNumeros[11], FlagsNumeros{});
        EXPECT_EQ(estado.Filtros.CondicionesAciertos[10][1], 1);
        EXPECT_TRUE(lectura.baseASCII);
        // The path in the file holds & and ', which the XML file must write escaped; they come
        // back as plain characters.
        EXPECT_EQ(lectura.rutaBaseASCII, u"/datos/sistemas/mi & tu's.txt"_s);
        const QStringList lineas = LineasError(lectura.ErroresXML);
        // ASSERT stops the case before lines[1] is indexed if fewer lines came; the message prints
        // the whole error text.
        ASSERT_EQ(lineas.size(), 2) << lectura.ErroresXML.toStdString();
        EXPECT_EQ(lineas[0], caso.ganadora);
        EXPECT_TRUE(lineas[1].startsWith(caso.altosBajos)) << lineas[1].toStdString();
        EXPECT_TRUE(lineas[1].contains(u"activado"_s));
    }
}

// With desdeFichero set, loading changes only filters and reduction. The preset marks and the
// default star mode survive, and no error is reported.
TEST(LecturaBase, ConOrigenDesdeFicheroSoloSeCarganFiltrosYReduccion) {
    VistaBase vista;
    vista.desdeFichero = true;
    vista.numeros.set(10);
    vista.estrellas.set(3);
    Estado estado;
    const LecturaBase lectura = CargarBase(Datos("base_completa.xml"), vista, estado);
    EXPECT_EQ(vista.numeros, MarcasNumeros().set(10));
    EXPECT_EQ(vista.estrellas, MarcasEstrellas().set(3));
    EXPECT_EQ(vista.modoEstrellas, kEstrellasSecuencial);  // the file says "Random"
    EXPECT_EQ(vista.reduccion.porcentaje, u"95"_s);
    EXPECT_EQ(estado.Filtros.Bajos[2], 1);
    EXPECT_TRUE(lectura.ErroresXML.isEmpty());

    // Nor is the ASCII path of a file saved from an import looked at.
    VistaBase otra;
    otra.desdeFichero = true;
    // A fresh view, but the same estado as above, reused.
    EXPECT_FALSE(CargarBase(Datos("base_casos.xml"), otra, estado).baseASCII);
}

// An unreadable file and a missing path give the same single line in each language. Filters and
// elimination counts are reset before anything is read, while check boxes and marks keep their
// preset values.
TEST(LecturaBase, FicheroMalFormadoORaizSinDosNiveles) {
    for (const Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        VistaBase vista;
        vista.numeros.set(0);
        Estado estado;
        estado.Idioma = idioma;
        // One preset value in filters, elimination counts and check boxes, to see which of these
        // parts loading resets.
        estado.Filtros.ParesActivos[3] = 1;
        estado.EliminadasPorFiltro[4] = 9;
        estado.Activados[4] = 1;
        const LecturaBase rota = CargarBase(Datos("base_rota.xml"), vista, estado);
        EXPECT_EQ(rota.ErroresXML, idioma == Idioma::Espanol
                                       ? u"FICHERO : ERROR AL ABRIR EL FICHERO\r\n"_s
                                       : u"FILE : ERROR OPENING FILE\r\n"_s);
        EXPECT_TRUE(estado.Filtros == ConfiguracionFiltros{});  // reset, nothing read
        EXPECT_EQ(estado.EliminadasPorFiltro[4], 0);
        EXPECT_EQ(estado.Activados[4], 1);  // check boxes are not reset
        EXPECT_EQ(vista.numeros, MarcasNumeros().set(0));
        EXPECT_EQ(CargarBase(u"/no/existe.xml"_s, vista, estado).ErroresXML, rota.ErroresXML);
    }
    VistaBase vista;
    Estado estado;
    // This root layout is not an error: nothing is read, so the combination keeps the 1 to 7 a
    // fresh Estado has, and filters stay default.
    const LecturaBase raiz = CargarBase(Datos("base_raiz_base.xml"), vista, estado);
    EXPECT_TRUE(raiz.ErroresXML.isEmpty());
    EXPECT_TRUE(vista.numeros.none());
    EXPECT_EQ(estado.CombinacionGanadora, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(estado.Filtros == ConfiguracionFiltros{});
}

// Parses text directly and reads it with LeerSeccionesBase. Bad interval entries in sumas give one
// SUMAS line, and bad decade values give one DECENAS line. Reduccion gives two lines, for Tipo and
// Estrellas, so the count is per failing element, not per entry.
TEST(LecturaBase, ValoresFueraDeSuCampoSonUnaLineaPorSeccion) {
    DocumentoXML doc;
    ASSERT_EQ(
        doc.CargarTexto(
            u"<XML><BASE>"
            u"<CombinacionGanadora valor='1,2,3,4,5,6,7,8' />"
            u"<Filtros><Filtro nombre='sumas' activado='1'><intervalos>"
            u"<intervalo numero='7' suma='1-2'/><intervalo numero='2' suma='1-x'/>"
            u"<intervalo numero='3' suma='5-9-1'/><intervalo numero='4' suma='20-80'/>"
            u"</intervalos></Filtro>"
            u"<Filtro nombre='DECENAS' activado='1'><FigurasDecenas valores='1,0,1,0,1,0,1,1'/>"
            u"<Decena0109 valores='0,6,2'/></Filtro></Filtros>"
            u"<Reduccion><Tipo valor='4' /><Porcentaje valor='50' /><Estrellas valor='x' "
            u"/></Reduccion>"
            u"</BASE></XML>"_s),
        kXmlCorrecto);
    VistaBase vista;
    Estado estado;
    const LecturaBase lectura = LeerSeccionesBase(doc, vista, estado);
    const QStringList lineas = LineasError(lectura.ErroresXML);
    // Lines come in the order of the sections in the document.
    ASSERT_EQ(lineas.size(), 5) << lectura.ErroresXML.toStdString();
    EXPECT_TRUE(lineas[0].startsWith(u"COMBINACION GANADORA : "_s));
    EXPECT_TRUE(lineas[1].startsWith(u"SUMAS : "_s));
    EXPECT_TRUE(lineas[2].startsWith(u"DECENAS : "_s));
    EXPECT_TRUE(lineas[3].startsWith(u"REDUCCION : "_s));  // Tipo
    EXPECT_TRUE(lineas[4].startsWith(u"REDUCCION : "_s));  // Estrellas
    // What could be read was read; a failure skips only its own statement.
    EXPECT_EQ(estado.CombinacionGanadora, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    // The activado attribute of the sumas filter is still stored, in check box 6, despite the
    // errors in its intervals.
    EXPECT_EQ(estado.Activados[6], 1);
    EXPECT_EQ(estado.Filtros.SumaMinima[4], 20);
    EXPECT_EQ(estado.Filtros.SumaMaxima[4], 80);
    // Interval 3, written with three parts, stores nothing: its maximum stays 0, while the valid
    // interval 4 gets 20 and 80.
    EXPECT_EQ(estado.Filtros.SumaMaxima[3], 0);
    EXPECT_EQ(estado.Filtros.FigurasDecenas, (Figuras{0, 1, 0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(estado.Filtros.Decena0109, (Flags6{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(vista.reduccion.tipo, kGarantia5);
    EXPECT_EQ(vista.reduccion.porcentaje, u"50"_s);
}

// LeerCombinacionBase returns whether a combination was found. Each case starts with bit 20 set,
// so a found combination is seen to replace the marks, and a file without one leaves them alone.
// For base_casos.xml the marks match those CargarBase puts in the view.
TEST(LecturaBase, SoloLaCombinacionComoLaLeenLosSistemasPropios) {
    const struct {
        const char* fichero;
        MarcasNumeros numeros;
        MarcasEstrellas estrellas;
        bool hallada;
    } casos[] = {
        {"base_casos.xml", MarcasNumeros().set(2).set(6), MarcasEstrellas().set(1).set(9), true},
        {"base_completa.xml",
         MarcasNumeros().set(0).set(1).set(2).set(6).set(11).set(18).set(24).set(32).set(39).set(
             49),
         MarcasEstrellas().set(0).set(4).set(10), true},
        {"base_raiz_base.xml", MarcasNumeros().set(20), MarcasEstrellas(), false},
    };
    for (const auto& caso : casos) {
        // Names the data file in any failure message of this iteration.
        SCOPED_TRACE(caso.fichero);
        DocumentoXML doc;
        ASSERT_EQ(doc.CargarFichero(Datos(caso.fichero)), kXmlCorrecto);
        MarcasNumeros numeros;
        numeros.set(20);
        MarcasEstrellas estrellas;
        EXPECT_EQ(LeerCombinacionBase(doc, numeros, estrellas), caso.hallada);
        EXPECT_EQ(numeros, caso.numeros);
        EXPECT_EQ(estrellas, caso.estrellas);
    }
}
