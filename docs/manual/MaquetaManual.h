// The manual's pages: the HTML source laid out on the PDF writer's pages, with
// the window pictures, a table of contents of the parts (h1) and chapters
// (h2) with page numbers (inserted where the source says @@INDICE@@), a footer with the page
// number, and where each heading and each entry of the table lies, for the bookmarks and links.
#pragma once

#include <QDir>
#include <QList>
#include <QPagedPaintDevice>
#include <QRectF>
#include <QStringList>
#include <QTextDocument>

#include "docs/manual/MarcadoresPdf.h"

// A document that takes its pictures from the capture folder and remembers
// which it used and which it could not find.
class DocumentoManual : public QTextDocument {
  public:
    explicit DocumentoManual(const QDir& capturas) : capturas_(capturas) {}
    QStringList usadas, faltan;

  protected:
    QVariant loadResource(int tipo, const QUrl& nombre) override;

  private:
    QDir capturas_;
};

struct ResultadoManual {
    int paginas = 0;
    QList<MarcadorPdf> marcadores;  // parts (h1) and their chapters (h2)
    QList<EnlacePdf> enlaces;       // each line of the table of contents to its heading
};

// Lays out `html` on the device's pages and paints them. `pie` is the footer
// text before the page number.
ResultadoManual PintarManual(DocumentoManual& documento, const QString& html,
                             QPagedPaintDevice& dispositivo, const QString& pie);
