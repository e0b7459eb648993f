// Text that may not fit its place (a file name, a printer name): shown elided
// in the middle ("/home/ana/…/apuestas.txt"), so that both its start and its
// end stay visible, with the whole text as tooltip. The place's size never
// depends on the text, so a long text cannot widen a window.
#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QString>

namespace zorvandia {

// The text elided in the middle to `ancho` pixels of the font (whole when it fits).
QString RecortarEnMedio(const QFontMetrics& letra, const QString& texto, int ancho);

// A label that keeps its whole text (text(), tooltip) and paints it elided in
// the middle to its width. Its size hint is `caracteres` average characters
// wide, whatever the text.
class EtiquetaRecortada : public QLabel {
    Q_OBJECT
  public:
    EtiquetaRecortada(const QString& nombre, int caracteres, QWidget* padre);

    void FijarTexto(const QString& texto);
    // The text as painted now.
    QString TextoVisible() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    int caracteres_;
};

}  // namespace zorvandia
