/*
 * Tests DocumentoXML, which loads text or a file into a DOM tree, walks it through Hijos,
 * NombreNodo and Atributo, reports errors and saves. A load that fails returns something other
 * than kXmlCorrecto, leaves an empty document and throws nothing.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "files/DocumentoXML.h"
#include "tests/apoyo/AyudaPruebas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

TEST(DocumentoXML, TextoBienFormadoSeRecorrePorHijosNombresYAtributos) {
    DocumentoXML doc;
    ASSERT_EQ(doc.CargarTexto(
                  u"<XML>\r\n<BASE>\r\n<Uno a='x &amp; y' />\r\n<dos/>\r\n</BASE>\r\n</XML>\r\n"_s),
              kXmlCorrecto);
    // The CRLFs between elements add no children, so the root has exactly one.
    const QList<QDomNode> raiz = Hijos(doc.Documento());
    ASSERT_EQ(raiz.size(), 1);
    EXPECT_EQ(NombreNodo(raiz[0]), u"XML"_s);
    const QList<QDomNode> secciones = Hijos(Hijos(raiz[0])[0]);
    ASSERT_EQ(secciones.size(), 2);
    EXPECT_EQ(NombreNodo(secciones[0]), u"Uno"_s);  // as written, callers upper-case it
    // The entity is decoded in the returned value.
    EXPECT_EQ(Atributo(secciones[0], u"a"_s), u"x & y"_s);
    EXPECT_FALSE(Atributo(secciones[0], u"b"_s).has_value());
    EXPECT_FALSE(Atributo(secciones[0], u"A"_s).has_value());  // names are exact
    EXPECT_TRUE(Hijos(secciones[1]).isEmpty());
}

TEST(DocumentoXML, FicheroAusenteIlegibleOMalFormadoDejaDocumentoVacioSinExcepcion) {
    // The cases are a path that does not exist, a malformed fixture, and an empty name given to
    // Datos.
    const QString casos[] = {u"/no/existe/base.xml"_s, Datos("base_rota.xml"), Datos("")};
    for (const QString& ruta : casos) {
        SCOPED_TRACE(ruta.toStdString());
        DocumentoXML doc;
        EXPECT_NE(doc.CargarFichero(ruta), kXmlCorrecto);
        EXPECT_NE(doc.ErrorAnalisis(), kXmlCorrecto);
        EXPECT_FALSE(doc.DescripcionError().isEmpty());
        EXPECT_TRUE(Hijos(doc.Documento()).isEmpty());
    }
    DocumentoXML doc;
    // Mismatched closing tags.
    EXPECT_NE(doc.CargarTexto(u"<a><b></a>"_s), kXmlCorrecto);
    EXPECT_TRUE(Hijos(doc.Documento()).isEmpty());
}

TEST(DocumentoXML, GuardarEscribeElArbolYReemplazaOFallaSinRomper) {
    QTemporaryDir carpeta;
    // The target already holds other content, so Guardar must replace it.
    const QString ruta = Escribir(carpeta, u"d.xml"_s, "contenido anterior");
    DocumentoXML doc;
    ASSERT_EQ(doc.CargarTexto(u"<XML><BASE><Uno a='1'/></BASE></XML>"_s), kXmlCorrecto);
    ASSERT_TRUE(doc.Guardar(ruta));
    DocumentoXML leido;
    ASSERT_EQ(leido.CargarFichero(ruta), kXmlCorrecto);
    // The round trip is compared as serialised text.
    EXPECT_EQ(leido.Documento().toString(), doc.Documento().toString());

    QString error;
    // The folder does not exist. The reason comes back through the pointer.
    EXPECT_FALSE(doc.Guardar(carpeta.filePath(u"no/existe/d.xml"_s), &error));
    EXPECT_FALSE(error.isEmpty());
}
