#include "files/DocumentoXML.h"

#include <QFile>
#include <QSaveFile>

namespace zorvandia {

using namespace Qt::StringLiterals;

int DocumentoXML::Analizar(const QByteArray& bytes) {
    QString mensaje;
    int linea = 0, columna = 0;
    if (documento_.setContent(bytes, &mensaje, &linea, &columna)) {
        error_ = kXmlCorrecto;
        descripcion_.clear();
    } else {
        documento_ = QDomDocument();
        error_ = kXmlMalFormado;
        descripcion_ = u"%1 (%2:%3)"_s.arg(mensaje).arg(linea).arg(columna);
    }
    return error_;
}

int DocumentoXML::CargarFichero(const QString& ruta) {
    documento_ = QDomDocument();
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
        error_ = kXmlNoLegible;
        descripcion_ = fichero.errorString();
        return error_;
    }
    return Analizar(fichero.readAll());
}

int DocumentoXML::CargarTexto(const QString& texto) {
    return Analizar(texto.toUtf8());
}

bool DocumentoXML::Guardar(const QString& ruta, QString* error) const {
    QSaveFile fichero(ruta);
    const bool hecho = fichero.open(QIODevice::WriteOnly) &&
                       fichero.write(documento_.toByteArray(2)) >= 0 && fichero.commit();
    if (!hecho && error) *error = fichero.errorString();
    return hecho;
}

QList<QDomNode> Hijos(const QDomNode& nodo) {
    QList<QDomNode> hijos;
    for (QDomNode n = nodo.firstChild(); !n.isNull(); n = n.nextSibling()) hijos.append(n);
    return hijos;
}

std::optional<QString> Atributo(const QDomNode& nodo, const QString& nombre) {
    const QDomElement elemento = nodo.toElement();
    if (elemento.isNull() || !elemento.hasAttribute(nombre)) return std::nullopt;
    return elemento.attribute(nombre);
}

}  // namespace zorvandia
