/*
 * Loads an XML document from a file or a text into a QDomDocument after a size and shape check,
 * recording an error code, an error line and a description. CargarFichero opens the file and reads
 * it with a cap, then Analizar checks DentroDeLimitesXML before parsing. Every failure goes
 * through Rechazar, which empties the document, so a rejected load never leaves an earlier tree
 * behind. Guardar serialises the tree with QXmlStreamWriter and writes it through EscribirSeguro.
 * Hijos and Atributo read nodes for the callers.
 */
#include "files/DocumentoXML.h"

#include <QFile>
#include <QXmlStreamWriter>
#include <algorithm>

#include "files/AperturaLectura.h"
#include "files/EscrituraSegura.h"
#include "files/LimitesXML.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Reads at most one byte more than the size limit, so a huge file or an
// endless device (/dev/zero) costs no more than the limit.
bool LeerAcotado(QFile& fichero, QByteArray& bytes) {
    bytes.clear();
    QByteArray bloque(64 * 1024, Qt::Uninitialized);
    // Reading stops at end of file or once the bytes held pass kTamanoMaximoXML, so an endless
    // device still ends the loop.
    while (bytes.size() <= kTamanoMaximoXML) {
        const qint64 n = fichero.read(bloque.data(), bloque.size());
        // A read error stops at once; the caller reports the file's errorString with
        // kXmlNoLegible.
        if (n < 0) return false;
        if (n == 0) break;
        bytes.append(bloque.constData(), n);
    }
    return true;
}

// Needed because EscribirNodo and EscribirElemento recurse into each other through EscribirHijos.
void EscribirNodo(QXmlStreamWriter& w, const QDomNode& nodo);

void EscribirHijos(QXmlStreamWriter& w, const QDomNode& nodo) {
    for (QDomNode n = nodo.firstChild(); !n.isNull(); n = n.nextSibling()) EscribirNodo(w, n);
}

void EscribirElemento(QXmlStreamWriter& w, const QDomElement& e) {
    w.writeStartElement(e.tagName());
    const QDomNamedNodeMap mapa = e.attributes();
    QList<QDomAttr> atributos;
    for (int i = 0; i < mapa.count(); ++i) atributos.append(mapa.item(i).toAttr());
    // The document keeps attributes in hash order, which changes from run to
    // run; name order gives the same bytes every time.
    std::sort(atributos.begin(), atributos.end(),
              [](const QDomAttr& a, const QDomAttr& b) { return a.name() < b.name(); });
    for (const QDomAttr& a : atributos) w.writeAttribute(a.name(), a.value());
    EscribirHijos(w, e);
    w.writeEndElement();
}

void EscribirNodo(QXmlStreamWriter& w, const QDomNode& nodo) {
    // Node types not listed, such as a document type, fall to the default and are not written.
    switch (nodo.nodeType()) {
        case QDomNode::ElementNode:
            EscribirElemento(w, nodo.toElement());
            break;
        case QDomNode::TextNode:
            w.writeCharacters(nodo.nodeValue());
            break;
        case QDomNode::CDATASectionNode:
            w.writeCDATA(nodo.nodeValue());
            break;
        case QDomNode::CommentNode:
            w.writeComment(nodo.nodeValue());
            break;
        case QDomNode::ProcessingInstructionNode: {
            const QDomProcessingInstruction pi = nodo.toProcessingInstruction();
            // The XML declaration is written by writeStartDocument, in the
            // encoding the bytes are written in (UTF-8).
            if (pi.target() == u"xml"_s)
                w.writeStartDocument();
            else
                w.writeProcessingInstruction(pi.target(), pi.data());
            break;
        }
        default:
            break;
    }
}

QByteArray Serializar(const QDomDocument& documento) {
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    // Only the document's children are walked. The declaration is written only when the tree holds
    // an "xml" processing instruction.
    EscribirHijos(w, documento);
    w.writeEndDocument();
    return bytes;
}

}  // namespace

void DocumentoXML::Rechazar(int error, const QString& descripcion) {
    // The document is emptied and the line reset, so a failed load leaves no earlier content and
    // no stale line.
    documento_ = QDomDocument();
    error_ = error;
    lineaError_ = 0;
    descripcion_ = descripcion;
}

int DocumentoXML::Analizar(const QByteArray& bytes) {
    if (!DentroDeLimitesXML(bytes)) {
        Rechazar(kXmlFueraDeLimites, u"document too large, too deep or with too many attributes"_s);
        return error_;
    }
    QString mensaje;
    int linea = 0, columna = 0;
    // Success clears the code, line and description left by any earlier failure.
    if (documento_.setContent(bytes, &mensaje, &linea, &columna)) {
        error_ = kXmlCorrecto;
        lineaError_ = 0;
        descripcion_.clear();
    } else {
        Rechazar(kXmlMalFormado,
                 u"%1 (%2:%3)"_s.arg(mensaje, QString::number(linea), QString::number(columna)));
        lineaError_ = std::max(linea, 1);  // an empty text fails before line 1
    }
    return error_;
}

int DocumentoXML::CargarFichero(const QString& ruta) {
    // The document is cleared first, so even an open failure leaves it empty.
    documento_ = QDomDocument();
    QFile fichero(ruta);
    QByteArray bytes;
    QString motivo;
    if (!AbrirLectura(fichero, motivo)) {
        Rechazar(kXmlNoLegible, motivo);
        return error_;
    }
    if (!LeerAcotado(fichero, bytes)) {
        Rechazar(kXmlNoLegible, fichero.errorString());
        return error_;
    }
    return Analizar(bytes);
}

int DocumentoXML::CargarTexto(const QString& texto) {
    // The text goes through UTF-8 bytes so that it meets the same limits and parser as a file.
    return Analizar(texto.toUtf8());
}

bool DocumentoXML::Guardar(const QString& ruta, QString* error) const {
    const QByteArray bytes = Serializar(documento_);
    QString motivo;
    const bool hecho = EscribirSeguro(
        ruta, [&](QIODevice& d) { return EscribirTodo(d, bytes); }, motivo);
    // The error pointer is optional; when it is null the reason is dropped and only the bool is
    // returned.
    if (!hecho && error) *error = motivo;
    return hecho;
}

QList<QDomNode> Hijos(const QDomNode& nodo) {
    QList<QDomNode> hijos;
    for (QDomNode n = nodo.firstChild(); !n.isNull(); n = n.nextSibling()) hijos.append(n);
    return hijos;
}

std::optional<QString> Atributo(const QDomNode& nodo, const QString& nombre) {
    const QDomElement elemento = nodo.toElement();
    // Returning nullopt tells a missing attribute apart from an empty one; a node that is not an
    // element also gives nullopt.
    if (elemento.isNull() || !elemento.hasAttribute(nombre)) return std::nullopt;
    return elemento.attribute(nombre);
}

}  // namespace zorvandia
