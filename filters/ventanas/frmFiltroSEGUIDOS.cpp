/*
 * Builds filter 5 from a caption, one count row bound to NumerosSeguidos over 1..5, five example
 * bets in a fixed-width font, and the figures panel for FigurasSeguidos. The count row is stored
 * through EnlazarFila. The figures stay in the panel and are written only by AlCerrar, which
 * stores them and accepts every close.
 */
#include "filters/ventanas/frmFiltroSEGUIDOS.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/Filtros.h"
#include "core/NombreIndexado.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Example i (0..4) with its longest run, i + 1 numbers from 01, drawn in a
// darker blue when it is longer than one number.
QString Ejemplo(int i) {
    static const QString kEjemplos[] = {u"01 03 05 07 09->1"_s, u"01 02 05 07 09->2"_s,
                                        u"01 02 03 07 09->3"_s, u"01 02 03 04 09->4"_s,
                                        u"01 02 03 04 05->5"_s};
    const QString& texto = kEjemplos[i];
    // Example 0 has no run longer than one number, so it is returned unstyled.
    if (i == 0) return texto;
    // For i = 2 the run "01 02 03" holds 3 numbers, so largo is 3 * 3 - 1 = 8 characters: two
    // digits per number plus a space between each pair.
    const qsizetype largo = 3 * (i + 1) - 1;  // "01 02 .. 0k"
    return u"<span style=\"color:#000080; font-weight:bold\">"_s + texto.left(largo) +
           u"</span>"_s + texto.mid(largo);
}
}  // namespace

frmFiltroSEGUIDOS::frmFiltroSEGUIDOS(Estado& estado, QWidget* parent)
    : DialogoFiltro(estado, Filtro::Seguidos, parent) {
    setObjectName(u"frmFiltroSEGUIDOS"_s);
    const QString titulo = En(Idioma()).translate("frmFiltroSEGUIDOS", "SEGUIDOS");
    setWindowTitle(titulo);
    auto* cabecera = CrearTitulo(this, u"lblSeguidos"_s, titulo);

    auto* rejilla = new QGridLayout;
    EnlazarFila(CrearFilaConjunto(this, rejilla, 0, u"lblNum"_s, u"txtNumero"_s, u"cmdModificar"_s),
                u"Nº :"_s, estado_.Filtros.NumerosSeguidos, 1, 5);

    auto* ejemplos = new QVBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto* ejemplo = new QLabel(Ejemplo(i), this);
        ejemplo->setObjectName(NombreIndexado(u"lblEjemplos"_s, i));
        ejemplo->setTextFormat(Qt::RichText);
        QPalette p = ejemplo->palette();
        // The palette gives the plain blue of the unstyled part; the span overrides it for the
        // run.
        p.setColor(QPalette::WindowText, QColor(0, 0, 255));
        ejemplo->setPalette(p);
        QFont fija = ejemplo->font();
        fija.setFamily(u"monospace"_s);
        fija.setStyleHint(QFont::Monospace);
        ejemplo->setFont(fija);
        ejemplos->addWidget(ejemplo);
    }

    figuras_ = CrearFiguras(estado_.Filtros.FigurasSeguidos);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(cabecera);
    izquierda->addLayout(rejilla);
    izquierda->addLayout(ejemplos);
    MontarConFiguras(izquierda, figuras_);
}

bool frmFiltroSEGUIDOS::AlCerrar() {
    figuras_->Guardar(estado_.Filtros.FigurasSeguidos);
    return true;
}

}  // namespace zorvandia
