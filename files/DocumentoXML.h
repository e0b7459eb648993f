// XML document services on QtXml, shared by the BASE file, own systems and the
// version check: load a document from a file or a text with a numeric parse
// error (0 = success), walk it by fixed depth (children in document order, node
// names, attributes by name) and save it to a file.
//
// Loading never throws: a missing, unreadable or malformed file, or one beyond
// the bounds of LimitesXML.h, leaves an empty document (no children) and a
// non-zero error code. Saving writes the same bytes for the same tree
// (attributes in name order), so saved files can be compared.
#pragma once

#include <QDomDocument>
#include <QList>
#include <QString>
#include <optional>

namespace zorvandia {

// Parse error codes; any non-zero value is a failure.
inline constexpr int kXmlCorrecto = 0;
inline constexpr int kXmlNoLegible = 1;       // the file is missing or cannot be read
inline constexpr int kXmlMalFormado = 2;      // the text is not well-formed XML
inline constexpr int kXmlFueraDeLimites = 3;  // too large, too deep or too many attributes

class DocumentoXML {
  public:
    // Loads a file; returns the parse error code.
    int CargarFichero(const QString& ruta);
    // Loads a document text; returns the parse error code.
    int CargarTexto(const QString& texto);
    // Loads raw bytes (a download), honouring the encoding they declare.
    int CargarBytes(const QByteArray& bytes) { return Analizar(bytes); }

    int ErrorAnalisis() const { return error_; }
    // Human-readable reason of the last failure (empty on success).
    const QString& DescripcionError() const { return descripcion_; }
    // Line (1-based) of the last parse error; 0 when the last load parsed.
    int LineaError() const { return lineaError_; }
    const QDomDocument& Documento() const { return documento_; }

    // Writes the whole tree to the path, replacing an existing file safely
    // (EscribirSeguro). On failure returns false and, when `error` is given,
    // stores the reason.
    bool Guardar(const QString& ruta, QString* error = nullptr) const;

  private:
    int Analizar(const QByteArray& bytes);

    void Rechazar(int error, const QString& descripcion);

    QDomDocument documento_;
    int error_ = kXmlCorrecto;
    int lineaError_ = 0;
    QString descripcion_;
};

// The child nodes of a node (or of the document), in document order.
QList<QDomNode> Hijos(const QDomNode& nodo);
// The node's name as written in the file (callers compare it in upper case).
inline QString NombreNodo(const QDomNode& nodo) {
    return nodo.nodeName();
}
// The value of an attribute, or nothing when the node has no such attribute.
std::optional<QString> Atributo(const QDomNode& nodo, const QString& nombre);

}  // namespace zorvandia
