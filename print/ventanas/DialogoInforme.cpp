#include "print/ventanas/DialogoInforme.h"

#include <QPrintDialog>

#include "core/Mensajes.h"
#include "print/ventanas/frmImprimir.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

bool DialogoImpresionEstandar(QPrinter& impresora, QWidget* padre) {
    QPrintDialog dialogo(&impresora, padre);
    return dialogo.exec() == QDialog::Accepted;
}

bool ImprimirInformeConDialogo(const InformeImpreso& informe, int16_t idioma,
                               Plataforma& plataforma, QWidget* padre,
                               const ElegirImpresora& elegir) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(informe.titulo);
    if (!elegir(impresora, padre)) return false;
    QString error;
    if (ImprimirInforme(impresora, informe, idioma, error)) return true;
    plataforma.MostrarMensaje(Mensaje(45, idioma) + u" ("_s + error + u")"_s, Icono::Error);
    return false;
}

void AbrirVentanaImprimir(ConfiguracionImpresion& config, const EntradaImprimir& entrada,
                          int16_t idioma, Plataforma& plataforma, QWidget* padre) {
    frmImprimir ventana(config, entrada, idioma, plataforma, padre);
    ventana.exec();
}

}  // namespace zorvandia
