/*
 * Holds the base of the filter dialogs and the builders they share. DialogoFiltro keeps the shared
 * Estado and an optional filter number, and ActivarFiltro flags that filter in Activados.
 * CrearFilaConjunto builds a row of label, read-only text and narrow "M" button. EnlazarFila or
 * ConectarFila then ties the button to ElegirAciertos on one Flags6 table and refreshes the text
 * afterwards. PanelFiguras holds seven figure check boxes, copied to and from slots 1..7 of a
 * Figuras array. The last helpers build number-grid columns and copy marks between a grid and a
 * FlagsNumeros.
 */
#include "filters/ventanas/DialogoFiltro.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "core/Traduccion.h"
#include "filters/ConjuntoAciertos.h"
#include "filters/GruposFiltro.h"
#include "filters/ventanas/frmAciertos.h"
#include "widgets/Controles.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {
// A push button as wide as its caption ("M" or "Modificar"), not the style's
// minimum width of a text button; it follows later caption changes.
class BotonAjustado : public QPushButton {
  public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override {
        QSize s = QPushButton::sizeHint();
        // The width follows the current caption plus 24 pixels of padding, so "M" gives a narrow
        // button.
        s.setWidth(fontMetrics().horizontalAdvance(text()) + 24);
        return s;
    }
    // Same as sizeHint, so layouts never squeeze the button below its caption.
    QSize minimumSizeHint() const override { return sizeHint(); }
};
}  // namespace

DialogoFiltro::DialogoFiltro(Estado& estado, std::optional<Filtro> filtro, QWidget* parent)
    : DialogoModal(estado.Idioma, parent), estado_(estado), filtro_(filtro) {}

void DialogoFiltro::ActivarFiltro() {
    // Nothing happens when the dialog was built without a filter.
    if (filtro_) estado_.Activados[static_cast<size_t>(Indice(*filtro_))] = 1;
}

void DialogoFiltro::EnlazarFila(const FilaConjunto& fila, const QString& titulo, Flags6& tabla,
                                int minimo, int maximo) {
    if (fila.etiqueta) fila.etiqueta->setText(titulo);
    fila.Mostrar(tabla);
    // The lambda holds a reference to tabla, so the table must outlive the connection;
    // CrearFilasTablas passes tables that live inside estado_.
    ConectarFila(
        fila, [&tabla]() -> Flags6& { return tabla; }, minimo, maximo);
}

void DialogoFiltro::ConectarFila(const FilaConjunto& fila, std::function<Flags6&()> tabla,
                                 int minimo, int maximo) {
    connect(fila.boton, &QPushButton::clicked, this,
            [this, fila, tabla = std::move(tabla), minimo, maximo] {
                Flags6& t = tabla();
                // t is passed by reference, and Mostrar afterwards redraws the text from whatever
                // it now holds.
                ElegirAciertos(estado_, t, minimo, maximo, filtro_, this);
                fila.Mostrar(t);
            });
}

void DialogoFiltro::CrearFilasTablas(QGridLayout* rejilla, std::initializer_list<FilaTabla> filas) {
    int n = 0;
    for (const FilaTabla& f : filas) {
        // Suffix "0124" gives the names lbl0124, txtAciertos0124 and cmdModificar0124; n puts each
        // row on the next grid line.
        EnlazarFila(CrearFilaConjunto(this, rejilla, n++, u"lbl"_s + f.sufijo,
                                      u"txtAciertos"_s + f.sufijo, u"cmdModificar"_s + f.sufijo),
                    f.titulo, estado_.Filtros.*f.tabla);
    }
}

PanelFiguras* DialogoFiltro::CrearFiguras(const Figuras& figuras) {
    auto* panel = new PanelFiguras(estado_.Idioma, this);
    // Connected before Cargar, so loading any checked figure marks the filter active.
    connect(panel, &PanelFiguras::CasillaCambiada, this, [this] { ActivarFiltro(); });
    panel->Cargar(figuras);
    return panel;
}

void DialogoFiltro::MontarConFiguras(QVBoxLayout* izquierda, PanelFiguras* figuras) {
    // The stretch keeps the rows at the top of the left column beside a taller panel.
    izquierda->addStretch();
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda);
    cuerpo->addSpacing(16);
    cuerpo->addWidget(figuras);
    auto* columna = new QVBoxLayout;
    columna->addLayout(cuerpo);
    columna->addWidget(CrearBotonVolver(), 0, Qt::AlignRight);
    Montar(columna);
}

void FilaConjunto::Mostrar(const Flags6& tabla) const {
    texto->setText(TextoConjunto(tabla));
}

FilaConjunto CrearFilaConjunto(QWidget* padre, QGridLayout* rejilla, int fila,
                               const QString& nombreEtiqueta, const QString& nombreTexto,
                               const QString& nombreBoton) {
    FilaConjunto f;
    // An empty name skips the label and leaves grid column 0 free.
    if (!nombreEtiqueta.isEmpty()) {
        f.etiqueta = new QLabel(padre);
        f.etiqueta->setObjectName(nombreEtiqueta);
        f.etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rejilla->addWidget(f.etiqueta, fila, 0);
    }
    f.texto = new QLineEdit(padre);
    f.texto->setObjectName(nombreTexto);
    f.texto->setReadOnly(true);
    f.texto->setMinimumWidth(TamanoTexto(f.texto, 14, 1).width());
    rejilla->addWidget(f.texto, fila, 1);
    f.boton = new BotonAjustado(u"M"_s, padre);
    f.boton->setObjectName(nombreBoton);
    // Without this, a focused button could be pressed by Enter as the dialog's default.
    f.boton->setAutoDefault(false);
    f.boton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    rejilla->addWidget(f.boton, fila, 2);
    return f;
}

PanelFiguras::PanelFiguras(zorvandia::Idioma idioma, QWidget* parent) : QWidget(parent) {
    static const std::array<QString, 7> kFiguras = {
        u"5-0"_s, u"4-1"_s, u"3-2"_s, u"3-1-1"_s, u"2-2-1"_s, u"2-1-1-1"_s, u"1-1-1-1-1"_s};
    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(0, 0, 0, 0);
    auto* titulo =
        CrearTitulo(this, u"lblTitFiguras"_s, En(idioma).translate("DialogoFiltro", "FIGURAS"));
    rejilla->addWidget(titulo, 0, 0, 1, 2);
    for (int i = 0; i < 7; ++i) {
        auto* casilla = new QCheckBox(QString::number(i + 1) + u'.', this);
        casilla->setObjectName(NombreIndexado(u"chkFigura"_s, i));
        auto* etiqueta = new QLabel(kFiguras[static_cast<size_t>(i)], this);
        etiqueta->setObjectName(NombreIndexado(u"lblFigura"_s, i));
        rejilla->addWidget(casilla, i + 1, 0);
        rejilla->addWidget(etiqueta, i + 1, 1);
        // Emits the box index 0..6, one less than the number in its caption.
        connect(casilla, &QCheckBox::toggled, this, [this, i] { Q_EMIT CasillaCambiada(i); });
        casillas_[static_cast<size_t>(i)] = casilla;
    }
}

void PanelFiguras::Cargar(const Figuras& figuras) {
    // Figuras slot f maps to box f - 1, and slot 0 is never touched; only the value 1 checks a
    // box.
    for (int f = 1; f <= 7; ++f) Casilla(f - 1)->setChecked(figuras[static_cast<size_t>(f)] == 1);
}

void PanelFiguras::Guardar(Figuras& figuras) const {
    for (int f = 1; f <= 7; ++f) figuras[static_cast<size_t>(f)] = Casilla(f - 1)->isChecked();
}

QString PrefijoRejilla(int columna) {
    // Column 0 gives "lblNumero" and column 2 gives "lblNumero_G3".
    return columna == 0 ? u"lblNumero"_s : u"lblNumero_G"_s + QString::number(columna + 1);
}

QToolButton* CrearBotonLimpiar(QWidget* padre, int columna) {
    return CrearImagenEstandar(padre, NombreIndexado(u"imgININumeros"_s, columna),
                               QStyle::SP_DialogResetButton, u"-"_s);
}

QVBoxLayout* ColumnaRejilla(QLabel* titulo, QToolButton* limpiar, QWidget* rejilla) {
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(titulo);
    cabecera->addStretch();
    cabecera->addWidget(limpiar);
    auto* columna = new QVBoxLayout;
    columna->addLayout(cabecera);
    columna->addWidget(rejilla);
    return columna;
}

void MostrarAjustado(RejillaNumeros& rejilla, FlagsNumeros& numeros,
                     const std::bitset<kMaxNumeros>& marcados) {
    // The grid shows the numbers as returned by AjustarAMarcados against marcados, not numeros as
    // stored.
    rejilla.FijarMarcas(ComoMarcas(AjustarAMarcados(numeros, marcados)));
}

void GuardarMarcas(const RejillaNumeros& rejilla, FlagsNumeros& numeros) {
    // Value v goes to index v from cell v - 1; index 0 is left as it was.
    for (int v = 1; v <= kMaxNumeros; ++v)
        numeros[static_cast<size_t>(v)] = rejilla.EstaMarcado(v - 1) ? 1 : 0;
}

}  // namespace zorvandia
