// Bookmarks (the PDF outline) and internal links for a PDF written by
// QPdfWriter, which writes neither. They are appended as an incremental
// update: the catalogue and the linked pages are written again after the
// original bytes, with new outline and link objects and a new cross-reference
// section that points back to the old one.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

// A place in the document: a page (0-based) and a point on it in PDF points
// measured from the page's top-left corner.
struct LugarPdf {
    int pagina = 0;
    QPointF punto;
};

struct MarcadorPdf {
    QString titulo;
    int nivel = 1;  // 1: chapter; 2: a section of the last chapter
    LugarPdf destino;
};

struct EnlacePdf {
    int pagina = 0;
    QRectF zona;  // PDF points from the page's top-left corner
    LugarPdf destino;
};

// The PDF with the bookmarks and links added; empty, with the reason in
// `error`, when the PDF is not laid out as QPdfWriter writes it.
QByteArray AnadirMarcadoresYEnlaces(const QByteArray& pdf, const QList<MarcadorPdf>& marcadores,
                                    const QList<EnlacePdf>& enlaces, QString& error);
