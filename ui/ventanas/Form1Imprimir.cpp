// Form1: slip printing (imgImprimir, menuImprimirCombinacion) and the printed
// detailed report of the final bets (cmdImprimirInformeApuestas); the print
// settings are read here when the window loads.
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>

#include "print/InformesDetallados.h"
#include "print/ventanas/DialogoInforme.h"
#include "ui/LanzamientoHerramientas.h"
#include "ui/ventanas/Form1.h"
#include "ui/ventanas/PanelHerramientas.h"
#include "ui/ventanas/PanelOrigen.h"
#include "ui/ventanas/PanelRecuentos.h"

namespace zorvandia {

namespace {

template <size_t N>
std::vector<int> Marcados(const std::bitset<N>& marcas) {
    std::vector<int> valores;
    for (size_t i = 0; i < N; ++i)
        if (marcas[i]) valores.push_back(static_cast<int>(i) + 1);
    return valores;
}

}  // namespace

void Form1::ConectarImprimir() {
    configuracionImpresion_ = LeerConfiguracionImpresion(RutaConfiguracionImpresion());
    connect(herramientas_->imgImprimir, &QToolButton::clicked, this, [this] { AbrirImprimir(); });
    connect(menus_.menuImprimirCombinacion, &QAction::triggered, this, [this] { AbrirImprimir(); });
    connect(recuentosPanel_->cmdImprimirInformeApuestas, &QToolButton::clicked, this,
            [this] { ImprimirInformeApuestas(); });
}

void Form1::AbrirImprimir() {
    if (!PuedeAbrirHerramienta(recuentos_.reducidas.apuestas, estado_.Idioma, plataforma_)) return;
    // The name of the base: the BASE file when built from numbers, else the ASCII file.
    const QString nombre = origen_->optBase[0]->isChecked() ? origen_->txtFicheroBASE->text()
                                                            : origen_->txtFicheroASCII->text();
    AbrirVentanaImprimir(configuracionImpresion_,
                         {kOrigenPrincipal, estado_.NumApuestasFinales(), &estado_.ApuestasFinales,
                          nombre, recuentosPanel_->lblTipoCombinacion->text()},
                         estado_.Idioma, plataforma_, this);
}

void Form1::ImprimirInformeApuestas() {
    if (!PuedeAbrirHerramienta(recuentos_.reducidas.apuestas, estado_.Idioma, plataforma_)) return;
    const DatosInformeApuestas datos{locale_.toString(QDate::currentDate(), QLocale::ShortFormat),
                                     recuentosPanel_->lblTipoCombinacion->text(),
                                     Marcados(MarcasDeNumeros()),
                                     Marcados(MarcasDeEstrellas()),
                                     recuentos_.iniciales.apuestas,
                                     recuentos_.condicionadas.apuestas,
                                     recuentos_.reducidas.apuestas,
                                     &estado_.ApuestasFinales};
    ImprimirInformeConDialogo(InformeApuestasFinales(datos, estado_.Idioma, locale_),
                              estado_.Idioma, plataforma_, this, elegirImpresora_);
}

}  // namespace zorvandia
