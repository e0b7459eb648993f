// CajaElidida, a locked (read-only) box for a file name that may not fit: the
// text too long for the box is shown elided in the middle ("ZORVAN…DAS.txt")
// instead of cut on one side; text() stays whole, and the box's tooltip
// holds the whole text (or more, such as the file's path).
#pragma once

#include <QLineEdit>

namespace zorvandia {

class CajaElidida : public QLineEdit {
    Q_OBJECT
  public:
    CajaElidida(QWidget* padre, const QString& nombre, const QString& texto = {});

    // The text as the box shows it at its present width.
    QString TextoVisible() const;

    // An imported file: its name as the text, the whole path as tooltip.
    void MostrarFichero(const QString& ruta);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    QRect Contenido() const;
};

}  // namespace zorvandia
