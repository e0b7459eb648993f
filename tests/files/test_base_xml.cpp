#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "AyudaPruebas.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "files/AccionesBase.h"
#include "files/EscrituraBase.h"
#include "files/LecturaBase.h"

using namespace zorvandia;
using namespace zorvandia::pruebas;
using namespace Qt::StringLiterals;

namespace {

// Every member of every filter away from its default (the editor pages stay
// at 1: they are not part of the file).
ConfiguracionFiltros ConfiguracionLlena() {
    ConfiguracionFiltros f;
    f.Bajos = {1, 0, 1, 0, 1, 0};
    f.Altos = {0, 1, 0, 1, 0, 1};
    f.Decena0109 = {1, 1, 0, 0, 0, 0};
    f.Decena1019 = {0, 1, 1, 0, 0, 0};
    f.Decena2029 = {0, 0, 1, 1, 0, 0};
    f.Decena3039 = {0, 0, 0, 1, 1, 0};
    f.Decena4050 = {0, 0, 0, 0, 1, 1};
    f.FigurasDecenas = {0, 1, 0, 1, 0, 1, 0, 1};
    f.Distancia12Minima = 1, f.Distancia12Maxima = 12;
    f.Distancia23Minima = 2, f.Distancia23Maxima = 23;
    f.Distancia34Minima = -3, f.Distancia34Maxima = 34;
    f.Distancia45Minima = 4, f.Distancia45Maxima = 45;
    f.Distancia15Minima = 15, f.Distancia15Maxima = 49;
    f.DistanciasOrdenadas = 1;
    for (int g = 1; g <= kNumGrupos; ++g) {
        if (g % 3 == 0) continue;
        f.GruposNumeros[g][g % 50 + 1] = 1;
        f.GruposNumeros[g][g * 7 % 50 + 1] = 1;
        f.GruposAciertos[g][g % 6] = 1;
    }
    f.ParesActivos = {1, 0, 0, 1, 1, 0};
    f.NumerosSeguidos = {1, 1, 0, 0, 0, 1};
    f.FigurasSeguidos = {0, 0, 1, 1, 0, 0, 1, 1};
    for (int i = 1; i <= 6; ++i)
        f.SumaMinima[i] = static_cast<int16_t>(i * 10),
        f.SumaMaxima[i] = static_cast<int16_t>(i * 30);
    for (int d = 0; d <= 9; ++d) f.TerminadosEn[d][(d + 1) % 6] = f.TerminadosEn[d][d % 6] = 1;
    f.SumaTerminacionesMinimo = 3;
    f.SumaTerminacionesMaximo = 44;
    f.FigurasTerminaciones = {0, 1, 1, 0, 0, 1, 0, 0};
    // Related groups: subgroups with gaps (1 and 3; 2 only), all four, none.
    for (int g = 1; g <= kNumBloques; ++g) {
        const int base = (g - 1) * 4;
        const int forma = g % 4;
        if (forma == 0) continue;
        for (int s = 1; s <= 4; ++s) {
            const bool lleno =
                forma == 2 || (forma == 1 && s != 2 && s != 4) || (forma == 3 && s == 2);
            if (lleno) f.SubgruposNumeros[base + s][(g + s) % 50 + 1] = 1;
        }
        f.CondicionesAciertos[base + 1][g % 6] = 1;
        f.CondicionesAciertos[base + 4][5] = 1;
    }
    for (int i = 1; i <= 5; ++i)
        for (int v = i; v <= kMaxNumeros; v += 10) f.Posiciones[i][v] = 1;
    return f;
}

struct Escenario {
    VistaBase vista;
    Estado estado;
    Escenario() {
        vista.numeros.set(0).set(8).set(26).set(49);
        vista.estrellas.set(2).set(10);
        vista.rutaASCII = u"/tmp/sis & co/l'apuesta.txt"_s;
        vista.reduccion = {kGarantia4, u"87"_s, u"33"_s, true, false, true};
        vista.modoEstrellas = kEstrellasConsecutivas;
        estado.CombinacionGanadora = {7, 14, 21, 28, 35, 10, 11};
        estado.Filtros = ConfiguracionLlena();
        estado.Activados = {1, 0, 2, 1, 1, 0, 1, 2, 0, 1};
        estado.BaseGuardada = false;
    }
};

QStringList LineasError(const QString& errores) {
    QStringList lineas = errores.split(u"\r\n"_s);
    EXPECT_TRUE(lineas.last().isEmpty()) << "every line ends in CR LF";
    lineas.removeLast();
    return lineas;
}

}  // namespace

TEST(EscribirBaseXML, TextoLineaALineaConComillasSimplesYValoresEscapados) {
    const Escenario e;
    const QString texto =
        EscribirBaseXML(e.vista, e.estado, QDateTime(QDate(2026, 12, 13), QTime(10, 30, 5)),
                        QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_TRUE(texto.startsWith(u"<XML>\r\n<BASE>\r\n<DatosGeneracionFicheroXML fecha='"_s));
    EXPECT_TRUE(
        texto.contains(u"' hora='10:30:05'/>\r\n<Programa nombre='ZORVANDIA' version='3.8' />\r\n"
                       u"<Combinacion>\r\n<Base_Numeros numeros='1,9,27,50'/>\r\n"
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
    for (const QString& linea : texto.split(u"\r\n"_s)) {
        EXPECT_FALSE(linea.contains(u'\n') || linea.contains(u'\r'));
        EXPECT_FALSE(linea.startsWith(u' ')) << linea.toStdString();
    }
}

TEST(BaseXML, IdaYVueltaConservaTodoElAjuste) {
    QTemporaryDir carpeta;
    Escenario e;
    e.estado.Filtros.GruposNumeros[3][10] = 1;  // numbers without a hit count: not saved
    PlataformaGrabadora p;
    DialogosFichero dialogos;
    p.rutasGuardar.enqueue(carpeta.filePath(u"prueba.XML"_s));
    ASSERT_TRUE(GuardarBase(e.vista, e.estado, dialogos, p));
    EXPECT_EQ(e.vista.ficheroBASE, u"prueba.xml"_s);
    EXPECT_EQ(e.vista.rutaBASE, carpeta.filePath(u"prueba.xml"_s));
    EXPECT_TRUE(e.estado.BaseGuardada);
    EXPECT_TRUE(p.mensajes.isEmpty());

    VistaBase vista;
    Estado estado;
    estado.Filtros.Bajos[5] = 1;  // not in the file: the load starts from the defaults
    p.rutasAbrir.enqueue(carpeta.filePath(u"prueba.xml"_s));
    ASSERT_TRUE(AbrirBase(vista, estado, dialogos, p));

    ConfiguracionFiltros esperada = ConfiguracionLlena();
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
    EXPECT_EQ(p.mensajes[0].texto,
              Mensaje(59, 1) + u" (/tmp/sis & co/l'apuesta.txt)\r\n"_s + Mensaje(60, 1));
}

TEST(BaseXML, SinMarcasSeGuardaVacioYAlCargarLimpiaLaRejilla) {
    QTemporaryDir carpeta;
    VistaBase vacia;
    Estado estado;
    PlataformaGrabadora p;
    DialogosFichero dialogos;
    EXPECT_TRUE(
        EscribirBaseXML(vacia, estado)
            .contains(u"<Base_Numeros numeros=''/>\r\n<Base_Estrellas estrellas=''/>\r\n"_s));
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

TEST(BaseXML, FicheroEscritoAManoCargaLosAjustesEsperados) {
    VistaBase vista;
    Estado estado;
    const LecturaBase lectura = CargarBase(Datos("base_completa.xml"), vista, estado);
    EXPECT_EQ(lectura.ErroresXML, QString());
    EXPECT_FALSE(lectura.baseASCII);

    MarcasNumeros numeros;
    for (int v : {1, 2, 3, 7, 12, 19, 25, 33, 40, 50}) numeros.set(v - 1);
    EXPECT_EQ(vista.numeros, numeros);
    EXPECT_EQ(vista.estrellas, MarcasEstrellas().set(0).set(4).set(10));
    EXPECT_EQ(estado.CombinacionGanadora, (std::array<uint8_t, 7>{4, 8, 15, 16, 23, 2, 9}));
    EXPECT_EQ(estado.Activados, (FiltrosActivados{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(vista.reduccion.tipo, kGarantia3);
    EXPECT_EQ(vista.reduccion.porcentaje, u"95"_s);
    EXPECT_FALSE(vista.reduccion.modoNumApuestas);
    EXPECT_EQ(vista.reduccion.nColumnas, u"12"_s);
    EXPECT_FALSE(vista.reduccion.ciclos);
    EXPECT_FALSE(vista.reduccion.aleatorio);
    EXPECT_EQ(vista.modoEstrellas, kEstrellasAlAzar);

    ConfiguracionFiltros f;
    f.Bajos = {0, 0, 1, 1, 0, 0};
    f.Altos = {0, 0, 1, 1, 0, 0};
    f.Decena0109 = {1, 1, 1, 0, 0, 0};
    f.Decena1019 = {0, 1, 0, 0, 0, 0};
    f.Decena2029 = {1, 1, 0, 0, 0, 0};
    f.Decena4050 = {1, 1, 1, 1, 0, 0};
    f.FigurasDecenas = {0, 0, 0, 1, 1, 1, 1, 0};
    f.Distancia12Minima = 1, f.Distancia12Maxima = 10;
    f.Distancia34Minima = 2, f.Distancia34Maxima = 20;
    f.Distancia15Minima = 10, f.Distancia15Maxima = 45;
    f.DistanciasOrdenadas = 1;
    for (int v : {1, 2, 3, 4, 5}) f.GruposNumeros[1][v] = 1;
    f.GruposAciertos[1] = {1, 1, 1, 0, 0, 0};
    for (int v : {10, 20, 30, 40, 50}) f.GruposNumeros[7][v] = 1;
    f.GruposAciertos[7] = {0, 1, 0, 0, 0, 0};
    f.ParesActivos = {0, 1, 1, 1, 1, 0};
    f.NumerosSeguidos = {0, 1, 1, 0, 0, 0};
    f.FigurasSeguidos = {0, 0, 0, 0, 0, 1, 1, 1};
    f.SumaMinima[1] = 50, f.SumaMaxima[1] = 150;
    f.SumaMinima[2] = 160, f.SumaMaxima[2] = 200;
    f.TerminadosEn[0] = {1, 1, 0, 0, 0, 0};
    f.TerminadosEn[1] = {1, 1, 1, 0, 0, 0};
    f.TerminadosEn[5] = {1, 0, 0, 0, 0, 0};
    f.SumaTerminacionesMinimo = 5, f.SumaTerminacionesMaximo = 40;
    f.FigurasTerminaciones = {0, 0, 0, 0, 1, 1, 1, 1};
    for (int v : {1, 2, 3}) f.SubgruposNumeros[5][v] = 1;
    for (int v : {40, 50}) f.SubgruposNumeros[6][v] = 1;
    f.CondicionesAciertos[5] = {0, 1, 1, 0, 0, 0};
    f.CondicionesAciertos[7] = {1, 0, 0, 0, 0, 0};
    for (int v : {1, 2, 3}) f.Posiciones[1][v] = 1;
    for (int v : {40, 50}) f.Posiciones[5][v] = 1;
    EXPECT_TRUE(estado.Filtros == f);
}

TEST(BaseXML, CasosDelLectorConSusLineasDeErrorEnCadaIdioma) {
    struct Caso {
        int16_t idioma;
        QString ganadora, altosBajos;
    };
    for (const Caso& caso :
         {Caso{1, u"COMBINACION GANADORA : ESTRELLAS MAYORES DE 11"_s, u"ALTOS Y BAJOS : "_s},
          Caso{2, u"WINNING NUMBERS : STARS > 11"_s, u"LOW AND HIGH NUMBERS : "_s}}) {
        VistaBase vista;
        Estado estado;
        estado.Idioma = caso.idioma;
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
        EXPECT_EQ(lectura.rutaBaseASCII, u"/datos/sistemas/mi & tu's.txt"_s);
        const QStringList lineas = LineasError(lectura.ErroresXML);
        ASSERT_EQ(lineas.size(), 2) << lectura.ErroresXML.toStdString();
        EXPECT_EQ(lineas[0], caso.ganadora);
        EXPECT_TRUE(lineas[1].startsWith(caso.altosBajos)) << lineas[1].toStdString();
        EXPECT_TRUE(lineas[1].contains(u"activado"_s));
    }
}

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
        Mensaje(31, 1) +
        u"\r\n\r\nCOMBINACION GANADORA : ESTRELLAS MAYORES DE 11\r\nALTOS Y BAJOS : "_s));
    EXPECT_EQ(p.mensajes[1].texto,
              Mensaje(59, 1) + u" (/datos/sistemas/mi & tu's.txt)\r\n"_s + Mensaje(60, 1));
    EXPECT_EQ(vista.ficheroBASE, u"base_casos.xml"_s);
    EXPECT_TRUE(estado.BaseGuardada);
}

TEST(BaseXML, ConOrigenDesdeFicheroSoloSeCarganFiltrosYReduccion) {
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
    EXPECT_FALSE(CargarBase(Datos("base_casos.xml"), otra, estado).baseASCII);
}

TEST(BaseXML, FicheroMalFormadoORaizSinDosNiveles) {
    for (const int16_t idioma : {int16_t{1}, int16_t{2}}) {
        VistaBase vista;
        vista.numeros.set(0);
        Estado estado;
        estado.Idioma = idioma;
        estado.Filtros.ParesActivos[3] = 1;
        estado.EliminadasPorFiltro[4] = 9;
        estado.Activados[4] = 1;
        const LecturaBase rota = CargarBase(Datos("base_rota.xml"), vista, estado);
        EXPECT_EQ(rota.ErroresXML, idioma == 1 ? u"FICHERO : ERROR AL ABRIR EL FICHERO\r\n"_s
                                               : u"FILE : ERROR OPENING FILE\r\n"_s);
        EXPECT_TRUE(estado.Filtros == ConfiguracionFiltros{});  // reset, nothing read
        EXPECT_EQ(estado.EliminadasPorFiltro[4], 0);
        EXPECT_EQ(estado.Activados[4], 1);  // check boxes are not reset
        EXPECT_EQ(vista.numeros, MarcasNumeros().set(0));
        EXPECT_EQ(CargarBase(u"/no/existe.xml"_s, vista, estado).ErroresXML, rota.ErroresXML);
    }
    VistaBase vista;
    Estado estado;
    const LecturaBase raiz = CargarBase(Datos("base_raiz_base.xml"), vista, estado);
    EXPECT_TRUE(raiz.ErroresXML.isEmpty());
    EXPECT_TRUE(vista.numeros.none());
    EXPECT_EQ(estado.CombinacionGanadora, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(estado.Filtros == ConfiguracionFiltros{});
}

TEST(BaseXML, ValoresFueraDeSuCampoSonUnaLineaPorSeccion) {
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
    ASSERT_EQ(lineas.size(), 5) << lectura.ErroresXML.toStdString();
    EXPECT_TRUE(lineas[0].startsWith(u"COMBINACION GANADORA : "_s));
    EXPECT_TRUE(lineas[1].startsWith(u"SUMAS : "_s));
    EXPECT_TRUE(lineas[2].startsWith(u"DECENAS : "_s));
    EXPECT_TRUE(lineas[3].startsWith(u"REDUCCION : "_s));  // Tipo
    EXPECT_TRUE(lineas[4].startsWith(u"REDUCCION : "_s));  // Estrellas
    // What could be read was read; a failure skips only its own statement.
    EXPECT_EQ(estado.CombinacionGanadora, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(estado.Activados[6], 1);
    EXPECT_EQ(estado.Filtros.SumaMinima[4], 20);
    EXPECT_EQ(estado.Filtros.SumaMaxima[4], 80);
    EXPECT_EQ(estado.Filtros.SumaMaxima[3], 0);
    EXPECT_EQ(estado.Filtros.FigurasDecenas, (Figuras{0, 1, 0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(estado.Filtros.Decena0109, (Flags6{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(vista.reduccion.tipo, kGarantia5);
    EXPECT_EQ(vista.reduccion.porcentaje, u"50"_s);
}

TEST(BaseXML, ExtensionDeLaRutaAlGuardar) {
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
    EXPECT_FALSE(GuardarBase(e.vista, e.estado, dialogos, p));  // cancelled
    p.rutasGuardar.enqueue(carpeta.filePath(u"no/existe/base.xml"_s));
    EXPECT_FALSE(GuardarBase(e.vista, e.estado, dialogos, p));
    ASSERT_EQ(p.mensajes.size(), 1);
    EXPECT_EQ(p.mensajes[0].texto, Mensaje(28, 1));
    EXPECT_EQ(p.mensajes[0].icono, Icono::Error);
    EXPECT_FALSE(e.estado.BaseGuardada);
    EXPECT_EQ(e.vista.ficheroBASE, antes.ficheroBASE);

    // Unsaved: message 10 answered No shows no dialog.
    p.mensajes.clear();
    p.rutasAbrir.enqueue(Datos("base_completa.xml"));
    EXPECT_FALSE(AbrirBase(e.vista, e.estado, dialogos, p));
    ASSERT_EQ(p.mensajes.size(), 1);
    EXPECT_EQ(p.mensajes[0].texto, Mensaje(10, 1));
    EXPECT_EQ(p.mensajes[0].icono, Icono::Pregunta);
    EXPECT_EQ(p.dialogos.size(), 2);
    EXPECT_TRUE(e.estado.Filtros == ConfiguracionLlena());
    // Yes, then the dialog is cancelled: still nothing changes.
    p.rutasAbrir.clear();
    p.respuestas.enqueue(Respuesta::Si);
    EXPECT_FALSE(AbrirBase(e.vista, e.estado, dialogos, p));
    EXPECT_EQ(p.dialogos.size(), 3);
    EXPECT_TRUE(e.estado.Filtros == ConfiguracionLlena());
    EXPECT_EQ(e.vista.ficheroBASE, antes.ficheroBASE);
    EXPECT_FALSE(e.estado.BaseGuardada);
}

TEST(BaseXML, SoloLaCombinacionComoLaLeenLosSistemasPropios) {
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
