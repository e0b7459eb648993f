/*
 * Builds filter 4's six check boxes under a caption row for the two columns, one box for each
 * split of five numbers into i evens and 5 - i odds. Each box's toggled handler writes its flag to
 * ParesActivos[i] and calls ActivarFiltro, so there is no closing step.
 */
#include "filters/ventanas/frmFiltroPARESIMPARES.h"
#include "core/NombreIndexado.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Filtros.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

frmFiltroPARESIMPARES::frmFiltroPARESIMPARES(Estado& estado, QWidget* parent)
    : DialogoFiltro(estado, Filtro::ParesImpares, parent) {
    setObjectName(u"frmFiltroPARESIMPARES"_s);
    setWindowTitle(En(Idioma()).translate("frmFiltroPARESIMPARES", "PARES E IMPARES"));
    auto* rejilla = new QGridLayout;
    auto* pares = new QLabel(En(Idioma()).translate("frmFiltroPARESIMPARES", "Pares"), this);
    pares->setObjectName(u"lblPares"_s);
    auto* impares = new QLabel(En(Idioma()).translate("frmFiltroPARESIMPARES", "Impares"), this);
    impares->setObjectName(u"lblImpares"_s);
    auto* cabecera = new QHBoxLayout;
    cabecera->addSpacing(20);
    cabecera->addWidget(pares);
    cabecera->addSpacing(24);
    cabecera->addWidget(impares);
    cabecera->addStretch();
    rejilla->addLayout(cabecera, 0, 0);

    for (int i = 0; i <= 5; ++i) {
        auto* casilla = new QCheckBox(
            u"  "_s + QString::number(i) + u"            "_s + QString::number(5 - i), this);
        casilla->setObjectName(NombreIndexado(u"chkParesImpares"_s, i));
        casilla->setChecked(true);  // the boxes' initial state
        // i is captured by value, so each handler writes its own slot after the loop has moved on.
        connect(casilla, &QCheckBox::toggled, this, [this, i](bool marcada) {
            estado_.Filtros.ParesActivos[static_cast<size_t>(i)] = marcada ? 1 : 0;
            ActivarFiltro();
        });
        rejilla->addWidget(casilla, i + 1, 0);
        // The pointers are kept so that the loading pass can set each box from its stored flag
        // once every handler is connected.
        casillas_[static_cast<size_t>(i)] = casilla;
    }
    // Loading: every box that differs from its initial state runs its handler.
    for (int i = 0; i <= 5; ++i)
        casillas_[static_cast<size_t>(i)]->setChecked(
            estado_.Filtros.ParesActivos[static_cast<size_t>(i)] == 1);

    auto* columna = new QVBoxLayout;
    columna->addLayout(rejilla);
    columna->addWidget(CrearBotonVolver(), 0, Qt::AlignRight);
    Montar(columna);
}

}  // namespace zorvandia
