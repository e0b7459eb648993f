#include "files/GuardarApuestas.h"

#include "core/Mensajes.h"
#include "files/CarpetaPrograma.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString TextoApuestas(const Estado& estado) {
    QString texto;
    const int32_t apuestas = estado.NumApuestasFinales();
    texto.reserve(apuestas * 22);
    const uint8_t* fila = estado.ApuestasFinales.data();
    for (int32_t i = 0; i < apuestas; ++i, fila += kAnchoApuestaFinal) {
        for (int j = 0; j < kAnchoApuestaFinal; ++j) {
            if (j > 0) texto += u' ';
            texto += QChar(u'0' + fila[j] / 10);
            texto += QChar(u'0' + fila[j] % 10);
        }
        texto += u"\r\n"_s;
    }
    return texto;
}

bool GuardarApuestas(int modo, int64_t reducidas, const Estado& estado, DialogosFichero& dialogos,
                     Plataforma& plataforma) {
    const int16_t idioma = estado.Idioma;
    if (reducidas == 0) {
        plataforma.MostrarMensaje(Mensaje(2, idioma), Icono::Error);
        return false;
    }
    if (modo == kVerEnEditor)
        return MostrarEnEditor(QString::fromUtf16(kFicheroApuestas), TextoApuestas(estado), idioma,
                               plataforma);

    dialogos.ajustes.DialogoFiltro = FiltrosASCII(idioma);
    dialogos.ajustes.DialogoFichero = u"Apuestas.txt"_s;
    dialogos.ajustes.DialogoTitulo =
        Texto(idioma, u"Guardar las apuestas en Modo ASCII"_s, u"Save tickets ASCII mode"_s);
    const QString ruta = dialogos.DialogoGuardar(plataforma);
    if (ruta.isEmpty()) return false;
    QString error;
    if (EscribirTexto(ruta, TextoApuestas(estado), error)) return true;
    plataforma.MostrarMensaje(Mensaje(7, idioma) + u" ("_s + error + u')', Icono::Error);
    return false;
}

}  // namespace zorvandia
