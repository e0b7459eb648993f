<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>AcercaDe</name>
    <message>
        <source>Acerca de ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>El autor de ZORVANDIA</source>
        <translation>Der Autor von ZORVANDIA</translation>
    </message>
    <message>
        <source>Ir a </source>
        <translation>Gehe zu </translation>
    </message>
</context>
<context>
    <name>ComprobarVersion</name>
    <message>
        <source>Consulte más información en </source>
        <translation>Weitere Informationen unter </translation>
    </message>
    <message>
        <source>Error de conexión</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Error de conexión a internet</source>
        <translation>Fehler bei der Internetverbindung</translation>
    </message>
    <message>
        <source>Existe una nueva versión disponible</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>No ha sido posible comprobar la versión.</source>
        <translation>Die Version konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Nueva versión: </source>
        <translation>Neue Version: </translation>
    </message>
    <message>
        <source>Usted ya tiene la última versión.
No hay nueva versión disponible.</source>
        <translation>Sie haben bereits die neueste Version.
Es ist keine neue Version verfügbar.</translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>Enlaces</name>
    <message>
        <source>El manual está en:</source>
        <translation>Das Handbuch befindet sich hier:</translation>
    </message>
    <message>
        <source>El sistema no tiene un programa que abra documentos (xdg-open), así que el manual no se puede mostrar.</source>
        <translation>Das System hat kein Programm, das Dokumente öffnet (xdg-open), daher kann das Handbuch nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>No hay ningún visor de PDF instalado para abrir el manual.</source>
        <translation>Es ist kein PDF-Betrachter installiert, um das Handbuch zu öffnen.</translation>
    </message>
    <message>
        <source>¿Abrir la carpeta que lo contiene?</source>
        <translation>Den Ordner öffnen, in dem es liegt?</translation>
    </message>
</context>
<context>
    <name>FicherosRecientes</name>
    <message>
        <source>No se encuentra el fichero: </source>
        <translation>Datei nicht gefunden: </translation>
    </message>
</context>
<context>
    <name>Filtros</name>
    <message>
        <source>ALTOS Y BAJOS</source>
        <translation>NIEDRIGE UND HOHE</translation>
    </message>
    <message>
        <source>DECENAS</source>
        <translation>ZEHNER</translation>
    </message>
    <message>
        <source>DISTANCIAS</source>
        <translation>ABSTÄNDE</translation>
    </message>
    <message>
        <source>Filtrando ... Bajos y Altos</source>
        <translation>Filtern ... Niedrige und Hohe</translation>
    </message>
    <message>
        <source>Filtrando ... Decenas</source>
        <translation>Filtern ... Zehner</translation>
    </message>
    <message>
        <source>Filtrando ... Distancias</source>
        <translation>Filtern ... Abstände</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos Relacionados</source>
        <translation>Filtern ... Verknüpfte Gruppen</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos de Números</source>
        <translation>Filtern ... Zahlengruppen</translation>
    </message>
    <message>
        <source>Filtrando ... Pares e Impares</source>
        <translation>Filtern ... Gerade und Ungerade</translation>
    </message>
    <message>
        <source>Filtrando ... Posiciones</source>
        <translation>Filtern ... Positionen</translation>
    </message>
    <message>
        <source>Filtrando ... Seguidos</source>
        <translation>Filtern ... Folgezahlen</translation>
    </message>
    <message>
        <source>Filtrando ... Sumas</source>
        <translation>Filtern ... Summen</translation>
    </message>
    <message>
        <source>Filtrando ... Terminaciones</source>
        <translation>Filtern ... Endziffern</translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>ZAHLENGRUPPEN</translation>
    </message>
    <message>
        <source>GRUPOSRELACIONADOS</source>
        <translation>VERKNÜPFTEGRUPPEN</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>GERADE UND UNGERADE</translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSITIONEN</translation>
    </message>
    <message>
        <source>SEGUIDOS</source>
        <translation>FOLGEZAHLEN</translation>
    </message>
    <message>
        <source>SUMAS</source>
        <translation>SUMMEN</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>ENDZIFFERN</translation>
    </message>
</context>
<context>
    <name>GarantiasTextos</name>
    <message>
        <source>    de 5          de 4           de 3          de 2          de 1          de 0</source>
        <translation>    von 5         von 4          von 3         von 2         von 1         von 0</translation>
    </message>
    <message>
        <source> Aciertos</source>
        <translation> Richtigen</translation>
    </message>
    <message>
        <source> Apuestas)</source>
        <translation> Tipps)</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Apuestas</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Apuestas actuales : </source>
        <translation>Aktuelle Tipps : </translation>
    </message>
    <message>
        <source>Calculando garantías y porcentajes ...</source>
        <translation>Garantien und Prozentsätze werden berechnet ...</translation>
    </message>
    <message>
        <source>Cálculo de Garantías y de Porcentajes sólo sobre Números</source>
        <translation>Berechnung von Garantien und Prozentsätzen nur über die Zahlen</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Vorgang anhalten</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA CONDICIONADO</source>
        <translation>Garantien über das GEFILTERTE SYSTEM</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA IMPORTADO</source>
        <translation>Garantien über das IMPORTIERTE SYSTEM</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA TOTAL</source>
        <translation>Garantien über das VOLLSYSTEM</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Tipps im ASCII-Modus (Text) speichern</translation>
    </message>
    <message>
        <source>Información para copiar y pegar en otro lugar</source>
        <translation>Informationen zum Kopieren und Einfügen an anderer Stelle</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Prozentsätze</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Ver informe de garantías en el Bloc de Notas</source>
        <translation>Garantiebericht im Editor anzeigen</translation>
    </message>
    <message>
        <source>si </source>
        <translation>bei </translation>
    </message>
</context>
<context>
    <name>LogicaForm1</name>
    <message>
        <source>El juego de %1 estrellas se usará al abrir de nuevo el programa.</source>
        <translation>Das Spiel mit %1 Sternen wird beim nächsten Start des Programms verwendet.</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source> : Debe rellenar al menos un acierto</source>
        <translation> : Sie müssen mindestens einen Treffer angeben</translation>
    </message>
    <message>
        <source> : No ha marcado ningún número y hay aciertos seleccionados</source>
        <translation> : Keine Zahl markiert, aber Treffer ausgewählt</translation>
    </message>
    <message>
        <source> APUESTAS</source>
        <translation> TIPPS</translation>
    </message>
    <message>
        <source> apuestas)</source>
        <translation> Tipps)</translation>
    </message>
    <message>
        <source>AVISO : La Base fue importada desde el fichero en ASCII:</source>
        <translation>HINWEIS : Die Basis wurde aus der ASCII-Datei importiert:</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>HINWEIS: SIE MÜSSEN MINDESTENS 2 STERNE WÄHLEN</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS</source>
        <translation>HINWEIS: SIE MÜSSEN MINDESTENS 5 ZAHLEN WÄHLEN</translation>
    </message>
    <message>
        <source>AVISO: ES OBLIGATORIO SELECCIONAR SOLO 2 ESTRELLAS</source>
        <translation>HINWEIS: SIE MÜSSEN GENAU 2 STERNE WÄHLEN</translation>
    </message>
    <message>
        <source>AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR</source>
        <translation>HINWEIS: ZUM AUSWERTEN MÜSSEN 5 ZAHLEN UND 2 STERNE GEWÄHLT WERDEN</translation>
    </message>
    <message>
        <source>AVISO: Se han detectado valores distintos de (01,02,...,50) al importar algunas apuestas, </source>
        <translation>HINWEIS: Beim Importieren einiger Tipps wurden andere Werte als (01,02,...,50) erkannt, </translation>
    </message>
    <message>
        <source>AVISO: Se han importado 0 apuestas.</source>
        <translation>HINWEIS: Es wurden 0 Tipps importiert.</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 2 estrellas</source>
        <translation>HINWEIS: Sie müssen 2 Sterne markieren</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 5 números</source>
        <translation>HINWEIS: Sie müssen 5 Zahlen markieren</translation>
    </message>
    <message>
        <source>Analizando ...</source>
        <translation>Wird analysiert ...</translation>
    </message>
    <message>
        <source>Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su Combinación parta de dicho fichero.</source>
        <translation>Sie müssen sie mit der Option 'Aus Datei' erneut importieren, wenn Ihre Kombination von dieser Datei ausgehen soll.</translation>
    </message>
    <message>
        <source>EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?</source>
        <translation>DIE DATEI EXISTIERT BEREITS. MÖCHTEN SIE SIE ÜBERSCHREIBEN?</translation>
    </message>
    <message>
        <source>ERROR AL ABRIR EL FICHERO</source>
        <translation>FEHLER BEIM ÖFFNEN DER DATEI</translation>
    </message>
    <message>
        <source>ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS</source>
        <translation>FEHLER BEIM ERZEUGEN DER DATEI IM EDITOR</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO</source>
        <translation>FEHLER BEIM SPEICHERN DER DATEI</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO CON LA REDUCCION</source>
        <translation>FEHLER BEIM SPEICHERN DER DATEI MIT DER REDUKTION</translation>
    </message>
    <message>
        <source>ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO</source>
        <translation>FEHLER BEIM IMPORTIEREN DER DATEI, DATEI NICHT IMPORTIERT</translation>
    </message>
    <message>
        <source>ERROR en GRUPO</source>
        <translation>FEHLER in GRUPPE</translation>
    </message>
    <message>
        <source>ERROR: Algún número DESTINO(en rojo) no tiene asignado número ORIGEN (Rellene los Combos)</source>
        <translation>FEHLER: Einer ZIEL-Zahl (rot) ist keine AUSGANGS-Zahl zugeordnet (Auswahllisten ausfüllen)</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de estrellas seleccionadas del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>FEHLER: Die Anzahl der gewählten Sterne im ZIEL-System (rot) weicht vom AUSGANGS-System ab</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de números seleccionados del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>FEHLER: Die Anzahl der gewählten Zahlen im ZIEL-System (rot) weicht vom AUSGANGS-System ab</translation>
    </message>
    <message>
        <source>ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS</source>
        <translation>FEHLER: SIE MÜSSEN DIE FELDER DES SPIELSCHEINBEREICHS AUSFÜLLEN</translation>
    </message>
    <message>
        <source>ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y </source>
        <translation>FEHLER: GÜLTIGER SPIELSCHEINBEREICH IST 1 BIS </translation>
    </message>
    <message>
        <source>ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y </source>
        <translation>FEHLER: GÜLTIGE SPIELSCHEINNUMMERN SIND 1 BIS </translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0</source>
        <translation>FEHLER: DIE ANZAHL DER ZU ERZEUGENDEN TIPPS MUSS GRÖSSER ALS 0 SEIN</translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS DEL SISTEMA TOTAL (tiene </source>
        <translation>FEHLER: DIE ANZAHL DER ZU ERZEUGENDEN TIPPS MUSS KLEINER ODER GLEICH DER ANZAHL DER TIPPS DES VOLLSYSTEMS SEIN (es hat </translation>
    </message>
    <message>
        <source>ERROR: Esa estrella del sistema ORIGEN ya esta seleccionada</source>
        <translation>FEHLER: Dieser Stern des AUSGANGS-Systems ist bereits gewählt</translation>
    </message>
    <message>
        <source>ERROR: Ese número del sistema ORIGEN ya esta seleccionado</source>
        <translation>FEHLER: Diese Zahl des AUSGANGS-Systems ist bereits gewählt</translation>
    </message>
    <message>
        <source>ERROR: FICHERO DE AYUDA(ayudaZORVANDIA.pdf) NO ENCONTRADO O ERRONEO</source>
        <translation>FEHLER: HILFEDATEI(ayudaZORVANDIA.pdf) NICHT GEFUNDEN ODER FEHLERHAFT</translation>
    </message>
    <message>
        <source>ERROR: HAY MAS DE 2 ESTRELLAS SELECCIONADAS</source>
        <translation>FEHLER: ES SIND MEHR ALS 2 STERNE GEWÄHLT</translation>
    </message>
    <message>
        <source>ERROR: Hay 0 apuestas importadas</source>
        <translation>FEHLER: Es wurden 0 Tipps importiert</translation>
    </message>
    <message>
        <source>ERROR: La distancia máxima debe ser mayor que la mínima</source>
        <translation>FEHLER: Der Höchstabstand muss größer als der Mindestabstand sein</translation>
    </message>
    <message>
        <source>ERROR: La suma máxima debe ser menor que 240</source>
        <translation>FEHLER: Die Höchstsumme muss kleiner als 240 sein</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima debe ser mayor que 15</source>
        <translation>FEHLER: Die Mindestsumme muss größer als 15 sein</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima no puede ser mayor que la suma máxima</source>
        <translation>FEHLER: Die Mindestsumme darf nicht größer als die Höchstsumme sein</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 1</source>
        <translation>FEHLER: SYSTEM 1 IST NICHT GELADEN</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 2</source>
        <translation>FEHLER: SYSTEM 2 IST NICHT GELADEN</translation>
    </message>
    <message>
        <source>ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO</source>
        <translation>FEHLER: ES GIBT KEIN ERZEUGTES SYSTEM ZUM SPEICHERN</translation>
    </message>
    <message>
        <source>ERROR: NO HAY SIGUIENTE BOLETO</source>
        <translation>FEHLER: ES GIBT KEINEN NÄCHSTEN SPIELSCHEIN</translation>
    </message>
    <message>
        <source>ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA</source>
        <translation>FEHLER: DAS BILD WURDE IM ANGEGEBENEN PFAD NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES</source>
        <translation>FEHLER: DIE GARANTIEN UND PROZENTSÄTZE WURDEN NICHT BERECHNET</translation>
    </message>
    <message>
        <source>ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS</source>
        <translation>FEHLER: SPEICHERN NICHT MÖGLICH, DAS ERGEBNISSYSTEM HAT 0 TIPPS</translation>
    </message>
    <message>
        <source>ERROR: No hay apuestas generadas</source>
        <translation>FEHLER: Es wurden keine Tipps erzeugt</translation>
    </message>
    <message>
        <source>ERROR: No se permiten valores nulos</source>
        <translation>FEHLER: Leere Werte sind nicht erlaubt</translation>
    </message>
    <message>
        <source>ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR</source>
        <translation>FEHLER: BEIM DRUCKEN IST EIN FEHLER AUFGETRETEN</translation>
    </message>
    <message>
        <source>ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones</source>
        <translation>FEHLER: Nach dem Filtern bleiben 0 Tipps übrig, ändern Sie die Bedingungen</translation>
    </message>
    <message>
        <source>ERROR: Si activa Distancias Ordenadas, la diferencia de las distancias debe estar en orden ascendente</source>
        <translation>FEHLER: Wenn „Geordnete Abstände“ aktiv ist, müssen die Differenzen der Abstände aufsteigend sein</translation>
    </message>
    <message>
        <source>ERROR: Si activa un intervalo, es obligatorio poner valores &gt; 0 en todos los demás intervalos de distancias</source>
        <translation>FEHLER: Wenn Sie einen Bereich aktivieren, müssen alle anderen Abstandsbereiche Werte &gt; 0 haben</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR 0 ESTRELLAS</source>
        <translation>FEHLER: SIE MÜSSEN 0 STERNE WÄHLEN</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>FEHLER: SIE MÜSSEN MINDESTENS 2 STERNE WÄHLEN</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia máxima esta en blanco</source>
        <translation>FEHLER: Ein Wert für den Höchstabstand ist leer</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia mínima esta en blanco</source>
        <translation>FEHLER: Ein Wert für den Mindestabstand ist leer</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones máxima esta en blanco</source>
        <translation>FEHLER: Der Wert der maximalen Endziffernsumme ist leer</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones mínima esta en blanco</source>
        <translation>FEHLER: Der Wert der minimalen Endziffernsumme ist leer</translation>
    </message>
    <message>
        <source>ERROR: la suma de terminaciones máxima debe ser mayor que la mínima</source>
        <translation>FEHLER: Die maximale Endziffernsumme muss größer als die minimale sein</translation>
    </message>
    <message>
        <source>ERRORES detectados al abrir la BASE:</source>
        <translation>FEHLER beim Öffnen der BASIS:</translation>
    </message>
    <message>
        <source>El fichero ha de estar en formato: 01020304050607 o 0102030405*0607 o 01,02,03,04,05+06,07 o 01 02 03 04 05 06 07</source>
        <translation>Die Datei muss folgendes Format haben: 01020304050607 oder 0102030405*0607 oder 01,02,03,04,05+06,07 oder 01 02 03 04 05 06 07</translation>
    </message>
    <message>
        <source>HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>ES GIBT EINE IMPORTIERTE DATEI, DIE GELÖSCHT WIRD. MÖCHTEN SIE TROTZDEM FORTFAHREN?</translation>
    </message>
    <message>
        <source>INTRODUZCA UN NOMBRE DE FICHERO</source>
        <translation>GEBEN SIE EINEN DATEINAMEN EIN</translation>
    </message>
    <message>
        <source>NO EXISTE NINGUN FICHERO CON ESE NOMBRE</source>
        <translation>ES GIBT KEINE DATEI MIT DIESEM NAMEN</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>DIE AKTUELLE KOMBINATION WURDE NICHT IN XML GESPEICHERT. MÖCHTEN SIE TROTZDEM FORTFAHREN?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?</source>
        <translation>DIE AKTUELLE KOMBINATION WURDE NICHT IN XML GESPEICHERT. MÖCHTEN SIE SIE TROTZDEM ZURÜCKSETZEN?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?</source>
        <translation>DIE AKTUELLE KOMBINATION WURDE NICHT IN XML GESPEICHERT. MÖCHTEN SIE TROTZDEM BEENDEN?</translation>
    </message>
    <message>
        <source>No puede haber más condiciones que subgrupos activados</source>
        <translation>Es kann nicht mehr Bedingungen als aktivierte Untergruppen geben</translation>
    </message>
    <message>
        <source>SOLO SE PUEDEN IMPORTAR </source>
        <translation>IMPORTIERBAR SIND NUR </translation>
    </message>
    <message>
        <source>Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?</source>
        <translation>Es wurden mehr als 3.000.000 Tipps erzeugt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Si activa un subgrupo, debe de haber al menos una condición marcada</source>
        <translation>Wenn Sie eine Untergruppe aktivieren, muss mindestens eine Bedingung markiert sein</translation>
    </message>
    <message>
        <source>dichos caracteres han sido sustituidos por el 01.</source>
        <translation>diese Zeichen wurden durch 01 ersetzt.</translation>
    </message>
    <message>
        <source>estrella fuera de 1..%1: </source>
        <translation>Stern außerhalb von 1..%1: </translation>
    </message>
    <message>
        <source>estrella repetida: </source>
        <translation>doppelter Stern: </translation>
    </message>
    <message>
        <source>número fuera de 1..%1: </source>
        <translation>Zahl außerhalb von 1..%1: </translation>
    </message>
    <message>
        <source>número repetido: </source>
        <translation>doppelte Zahl: </translation>
    </message>
    <message>
        <source>¿ IMPRIMIR TODOS LOS BOLETOS ?</source>
        <translation>ALLE SPIELSCHEINE DRUCKEN?</translation>
    </message>
</context>
<context>
    <name>TablaTextosForm1</name>
    <message>
        <source>    Calcular</source>
        <translation>    Berechnen</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Desarrollos</source>
        <translation>&amp;Systeme</translation>
    </message>
    <message>
        <source>&amp;Utilidades</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>1.Bajos y Altos</source>
        <translation>1.Niedrige und Hohe</translation>
    </message>
    <message>
        <source>10.Posiciones</source>
        <translation>10.Positionen</translation>
    </message>
    <message>
        <source>2.Decenas</source>
        <translation>2.Zehner</translation>
    </message>
    <message>
        <source>3.Distancias</source>
        <translation>3.Abstände</translation>
    </message>
    <message>
        <source>4.Grupos de números</source>
        <translation>4.Zahlengruppen</translation>
    </message>
    <message>
        <source>5.Pares e Impares</source>
        <translation>5.Gerade und Ungerade</translation>
    </message>
    <message>
        <source>6.Seguidos</source>
        <translation>6.Folgezahlen</translation>
    </message>
    <message>
        <source>7.Sumas</source>
        <translation>7.Summen</translation>
    </message>
    <message>
        <source>8.Terminaciones</source>
        <translation>8.Endziffern</translation>
    </message>
    <message>
        <source>9.Grupos Relacionados</source>
        <translation>9.Verknüpfte Gruppen</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Abrir Base en XML</source>
        <translation>Basis in XML öffnen</translation>
    </message>
    <message>
        <source>Abrir una BASE y filtros en XML</source>
        <translation>Eine BASIS mit Filtern in XML öffnen</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Eine Kombination in ASCII öffnen</translation>
    </message>
    <message>
        <source>Acerca de ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>Activa y desactiva el modo Aleatorio</source>
        <translation>Schaltet den Zufallsmodus ein und aus</translation>
    </message>
    <message>
        <source>Activa y desactiva los ciclos en la reducción</source>
        <translation>Schaltet die Zyklen bei der Reduktion ein und aus</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Algebra de Combinaciones</source>
        <translation>Kombinationsalgebra</translation>
    </message>
    <message>
        <source>Análisis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Apu. Iniciales :</source>
        <translation>Anfängliche Tipps :</translation>
    </message>
    <message>
        <source>Apu. reducidas :</source>
        <translation>Reduzierte Tipps :</translation>
    </message>
    <message>
        <source>Apu.condicionadas :</source>
        <translation>Gefilterte Tipps :</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Buscar un sistema menor con la misma garantía</source>
        <translation>Ein kleineres System mit derselben Garantie suchen</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate</comment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate Combination</comment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Calcular Combinación</source>
        <translation>Kombination berechnen</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Zyklen</translation>
    </message>
    <message>
        <source>Comprobar Versión</source>
        <translation>Version prüfen</translation>
    </message>
    <message>
        <source>Desactiva todos los filtros sin borrarlos</source>
        <translation>Deaktiviert alle Filter, ohne sie zu löschen</translation>
    </message>
    <message>
        <source>Desde cero ...</source>
        <translation>Von Grund auf ...</translation>
    </message>
    <message>
        <source>Desde fichero</source>
        <translation>Aus Datei</translation>
    </message>
    <message>
        <source>Escrutador</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Estrellas :</source>
        <translation>Sterne :</translation>
    </message>
    <message>
        <source>Fichero :</source>
        <translation>Datei :</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Garantías</source>
        <translation>Garantien</translation>
    </message>
    <message>
        <source>Garantías y Premios</source>
        <translation>Garantien und Gewinne</translation>
    </message>
    <message>
        <source>Genera X apuestas al azar</source>
        <translation>Erzeugt X zufällige Tipps</translation>
    </message>
    <message>
        <source>Genera X estrellas al azar</source>
        <translation>Erzeugt X zufällige Sterne</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Erzeugt X zufällige Zahlen</translation>
    </message>
    <message>
        <source>Generador de Apuestas</source>
        <translation>Tippgenerator</translation>
    </message>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Wird gespeichert, bitte warten ...</translation>
    </message>
    <message>
        <source>Guardar Base en XML</source>
        <translation>Basis in XML speichern</translation>
    </message>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Tipps im ASCII-Modus speichern</translation>
    </message>
    <message>
        <source>Guardar modo ASCII</source>
        <translation>Im ASCII-Modus speichern</translation>
    </message>
    <message>
        <source>Guardar una BASE y filtros en XML</source>
        <translation>Eine BASIS mit Filtern in XML speichern</translation>
    </message>
    <message>
        <source>Imprimir Boletos</source>
        <translation>Spielscheine drucken</translation>
    </message>
    <message>
        <source>Imprimir Combinación</source>
        <translation>Kombination drucken</translation>
    </message>
    <message>
        <source>Imprimir informe de apuestas detallado</source>
        <translation>Detaillierten Tippbericht drucken</translation>
    </message>
    <message>
        <source>Inicializa a 100 el %</source>
        <translation>Setzt % auf 100 zurück</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación (filtros, números y estrellas)</source>
        <translation>Setzt die ganze Kombination zurück (Filter, Zahlen und Sterne)</translation>
    </message>
    <message>
        <source>Inicializa todas las estrellas</source>
        <translation>Setzt alle Sterne zurück</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Setzt alle Zahlen zurück</translation>
    </message>
    <message>
        <source>Juego de 12 estrellas</source>
        <translation>Spiel mit 12 Sternen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta columna</source>
        <translation>Markiert/entmarkiert diese Spalte</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta fila</source>
        <translation>Markiert/entmarkiert diese Zeile</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas un resumen de la combinación BASE y sus filtros activos</source>
        <translation>Zeigt im Editor eine Zusammenfassung der BASIS-Kombination und ihrer aktiven Filter</translation>
    </message>
    <message>
        <source>Nueva Base en XML</source>
        <translation>Neue Basis in XML</translation>
    </message>
    <message>
        <source>NºApues.</source>
        <translation>Anz. Tipps</translation>
    </message>
    <message>
        <source>Número de apuestas eliminadas por el filtro</source>
        <translation>Anzahl der durch den Filter entfernten Tipps</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Opciones de reducción</source>
        <translation>Reduktionsoptionen</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Selecciona todas las estrellas</source>
        <translation>Wählt alle Sterne aus</translation>
    </message>
    <message>
        <source>Selecciona todos los números</source>
        <translation>Wählt alle Zahlen aus</translation>
    </message>
    <message>
        <source>Sistemas Propios</source>
        <translation>Eigene Systeme</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Typ :</translation>
    </message>
    <message>
        <source>Ver Informe de Apuestas Eliminadas</source>
        <translation>Bericht der entfernten Tipps anzeigen</translation>
    </message>
    <message>
        <source>Ver Resumen de Filtros</source>
        <translation>Filterübersicht anzeigen</translation>
    </message>
    <message>
        <source>Ver informe de apuestas eliminadas en el Bloc de Notas</source>
        <translation>Bericht der entfernten Tipps im Editor anzeigen</translation>
    </message>
    <message>
        <source>Ver las apuestas en el Bloc de Notas</source>
        <translation>Die Tipps im Editor anzeigen</translation>
    </message>
    <message>
        <source>Web: </source>
        <translation>Web: </translation>
    </message>
</context>
<context>
    <name>TextosAccesibles</name>
    <message>
        <source>, marcada</source>
        <translation>, markiert</translation>
    </message>
    <message>
        <source>, marcado</source>
        <translation>, markiert</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>number</comment>
        <translation>, nicht markiert</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>star</comment>
        <translation>, nicht markiert</translation>
    </message>
    <message>
        <source>Estrella </source>
        <translation>Stern </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Las flechas mueven; Espacio o Intro marca o desmarca</source>
        <translation>Die Pfeiltasten bewegen; Leertaste oder Eingabetaste markiert oder hebt die Markierung auf</translation>
    </message>
    <message>
        <source>Número </source>
        <translation>Zahl </translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
</context>
<context>
    <name>TextosForm1</name>
    <message>
        <source>Copiar apuestas</source>
        <translation>Tipps kopieren</translation>
    </message>
</context>
<context>
    <name>TextosImprimir</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>1. Margen Izquierdo :</source>
        <translation>1. Linker Rand :</translation>
    </message>
    <message>
        <source>2. Margen Superior  :</source>
        <translation>2. Oberer Rand :</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>APUESTAS por BOLETO :</source>
        <translation>TIPPS pro SPIELSCHEIN :</translation>
    </message>
    <message>
        <source>BASE ..... :</source>
        <translation>BASIS .... :</translation>
    </message>
    <message>
        <source>BOLETOS :</source>
        <translation>SPIELSCHEINE :</translation>
    </message>
    <message>
        <source>Boleto anterior</source>
        <translation>Vorheriger Spielschein</translation>
    </message>
    <message>
        <source>Boleto siguiente</source>
        <translation>Nächster Spielschein</translation>
    </message>
    <message>
        <source>Ca&amp;libración</source>
        <translation>Ka&amp;librierung</translation>
    </message>
    <message>
        <source>Gráfico de Ayuda Reverso de los boletos</source>
        <translation>Hilfegrafik: Rückseite der Spielscheine</translation>
    </message>
    <message>
        <source>IMPRESORA :</source>
        <translation>DRUCKER :</translation>
    </message>
    <message>
        <source>IMPRIMIR TODOS LOS BOLETOS</source>
        <translation>ALLE SPIELSCHEINE DRUCKEN</translation>
    </message>
    <message>
        <source>IMPRIMIR UN INTERVALO DE BOLETOS</source>
        <translation>EINEN BEREICH VON SPIELSCHEINEN DRUCKEN</translation>
    </message>
    <message>
        <source>IMPRIMIR UN SOLO BOLETO</source>
        <translation>EINEN EINZELNEN SPIELSCHEIN DRUCKEN</translation>
    </message>
    <message>
        <source>INTERVALO :</source>
        <translation>BEREICH :</translation>
    </message>
    <message>
        <source>Imp. &amp;Sigu.</source>
        <translation>&amp;Nächsten drucken</translation>
    </message>
    <message>
        <source>Imprime el contorno de todas las casillas del modelo para ajustar los márgenes</source>
        <translation>Druckt die Umrisse aller Felder des Modells, um die Ränder einzustellen</translation>
    </message>
    <message>
        <source>Imprime el siguiente boleto</source>
        <translation>Druckt den nächsten Spielschein</translation>
    </message>
    <message>
        <source>Imprime un resumen con la información general de la combinación</source>
        <translation>Druckt eine Zusammenfassung mit den allgemeinen Informationen der Kombination</translation>
    </message>
    <message>
        <source>Imprimir Cabecera y Nº Boleto ......... :</source>
        <translation>Kopfzeile und Schein-Nr. drucken ...... :</translation>
    </message>
    <message>
        <source>Imprimir Códigos de Barras .............. :</source>
        <translation>Strichcodes drucken ............................ :</translation>
    </message>
    <message>
        <source>Imprimir Estrellas .............................. :</source>
        <translation>Sterne drucken ........................................ :</translation>
    </message>
    <message>
        <source>Nº DE BOLETO A IMPRIMIR :</source>
        <translation>NR. DES ZU DRUCKENDEN SPIELSCHEINS :</translation>
    </message>
    <message>
        <source>ORIENTACION :</source>
        <translation>AUSRICHTUNG :</translation>
    </message>
    <message>
        <source>PANEL DE IMPRESION</source>
        <translation>DRUCKEINSTELLUNGEN</translation>
    </message>
    <message>
        <source>PRECIO .. :</source>
        <translation>EINSATZ . :</translation>
    </message>
    <message>
        <source>Permite valores negativos</source>
        <translation>Erlaubt negative Werte</translation>
    </message>
    <message>
        <source>TIPO BOLETO :</source>
        <translation>SPIELSCHEINTYP :</translation>
    </message>
    <message>
        <source>TIPO DE PAPEL :</source>
        <translation>PAPIERART :</translation>
    </message>
    <message>
        <source>VISTA PREVIA</source>
        <translation>VORSCHAU</translation>
    </message>
</context>
<context>
    <name>frmComprobarVersion</name>
    <message>
        <source>Comprobando ...</source>
        <translation>Wird geprüft ...</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Comprobar versión</source>
        <translation>Version prüfen</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Novedades</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Versión Actual</source>
        <translation>Aktuelle Version</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Zufällig</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Auswerten</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Eine Kombination in ASCII öffnen</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Wie diese Tipps in vergangenen Ziehungen abgeschnitten hätten</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>AUSWERTUNG</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Wertet die Kombination aus</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Wird ausgewertet ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Gewinnsterne</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Erzeugt automatisch eine Gewinnkombination</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Druckt die Kombination</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Druckt einen detaillierten Tippbericht</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Setzt alle Zahlen zurück</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Gewinnzahlen</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Gewinnübersicht</translation>
    </message>
</context>
</TS>
