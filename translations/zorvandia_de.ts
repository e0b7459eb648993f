<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>CamposFiltros</name>
    <message>
        <source>(Suma Mín-Máx): </source>
        <translation>(Summe Min-Max): </translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Aciertos en el grupo: </source>
        <translation>Treffer in der Gruppe: </translation>
    </message>
    <message>
        <source>BOLA </source>
        <translation>KUGEL </translation>
    </message>
    <message>
        <source>Decena del 01 al 09: </source>
        <translation>Zehner 01 bis 09: </translation>
    </message>
    <message>
        <source>Decena del 10 al 19: </source>
        <translation>Zehner 10 bis 19: </translation>
    </message>
    <message>
        <source>Decena del 20 al 29: </source>
        <translation>Zehner 20 bis 29: </translation>
    </message>
    <message>
        <source>Decena del 30 al 39: </source>
        <translation>Zehner 30 bis 39: </translation>
    </message>
    <message>
        <source>Decena del 40 al 50: </source>
        <translation>Zehner 40 bis 50: </translation>
    </message>
    <message>
        <source>Distancia entre números 1 y 2(Mín-Máx): </source>
        <translation>Abstand zwischen Zahl 1 und 2 (Min-Max): </translation>
    </message>
    <message>
        <source>Distancia entre números 2 y 3(Mín-Máx): </source>
        <translation>Abstand zwischen Zahl 2 und 3 (Min-Max): </translation>
    </message>
    <message>
        <source>Distancia entre números 3 y 4(Mín-Máx): </source>
        <translation>Abstand zwischen Zahl 3 und 4 (Min-Max): </translation>
    </message>
    <message>
        <source>Distancia entre números 4 y 5(Mín-Máx): </source>
        <translation>Abstand zwischen Zahl 4 und 5 (Min-Max): </translation>
    </message>
    <message>
        <source>Distancia general números del 1 al 5(Mín-Máx): </source>
        <translation>Gesamtabstand der Zahlen 1 bis 5 (Min-Max): </translation>
    </message>
    <message>
        <source>Distancias ordenadas: </source>
        <translation>Geordnete Abstände: </translation>
    </message>
    <message>
        <source>Figuras jugadas: </source>
        <translation>Gespielte Muster: </translation>
    </message>
    <message>
        <source>Filtro BAJOS Y ALTOS:</source>
        <translation>Filter NIEDRIGE UND HOHE:</translation>
    </message>
    <message>
        <source>Filtro DECENAS:</source>
        <translation>Filter ZEHNER:</translation>
    </message>
    <message>
        <source>Filtro DISTANCIAS:</source>
        <translation>Filter ABSTÄNDE:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS DE NUMEROS:</source>
        <translation>Filter ZAHLENGRUPPEN:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS RELACIONADOS:</source>
        <translation>Filter VERKNÜPFTE GRUPPEN:</translation>
    </message>
    <message>
        <source>Filtro PARES E IMPARES:</source>
        <translation>Filter GERADE UND UNGERADE:</translation>
    </message>
    <message>
        <source>Filtro POSICIONES:</source>
        <translation>Filter POSITIONEN:</translation>
    </message>
    <message>
        <source>Filtro SEGUIDOS:</source>
        <translation>Filter FOLGEZAHLEN:</translation>
    </message>
    <message>
        <source>Filtro SUMAS:</source>
        <translation>Filter SUMMEN:</translation>
    </message>
    <message>
        <source>Filtro TERMINACIONES:</source>
        <translation>Filter ENDZIFFERN:</translation>
    </message>
    <message>
        <source>Grupo </source>
        <translation>Gruppe </translation>
    </message>
    <message>
        <source>Intervalo </source>
        <translation>Bereich </translation>
    </message>
    <message>
        <source>Números 01 al 24: </source>
        <translation>Zahlen 01 bis 24: </translation>
    </message>
    <message>
        <source>Números 25 al 50: </source>
        <translation>Zahlen 25 bis 50: </translation>
    </message>
    <message>
        <source>Números Seguidos: </source>
        <translation>Folgezahlen: </translation>
    </message>
    <message>
        <source>Números en el grupo: </source>
        <translation>Zahlen in der Gruppe: </translation>
    </message>
    <message>
        <source>Números jugados (Pares-Impares): </source>
        <translation>Gespielte Zahlen (Gerade-Ungerade): </translation>
    </message>
    <message>
        <source>Números seleccionados en cada bola:</source>
        <translation>Gewählte Zahlen je Kugel:</translation>
    </message>
    <message>
        <source>Suma de Terminaciones: </source>
        <translation>Summe der Endziffern: </translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Endziffer </translation>
    </message>
</context>
<context>
    <name>CarpetaPrograma</name>
    <message>
        <source>no se puede abrir el editor de textos</source>
        <translation>der Texteditor kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>der Programmordner kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>DesdeFichero</name>
    <message>
        <source>AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas</source>
        <translation>WARNUNG: Das importierte System enthält doppelte Tipps, die entfernt wurden</translation>
    </message>
    <message>
        <source>LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene %1 estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>DIE STERNE WERDEN FORTLAUFEND ERZEUGT (die importierte Kombination hat %1 verschiedene Sterne). MÖCHTEN SIE TROTZDEM FORTFAHREN?</translation>
    </message>
    <message>
        <source>SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.</source>
        <translation>BEIM IMPORTIEREN, FILTERN ODER REDUZIEREN WERDEN NUR DIE ZAHLEN DER KOMBINATION VERARBEITET.</translation>
    </message>
    <message>
        <source>TOTAL apuestas repetidas: </source>
        <translation>GESAMT doppelte Tipps: </translation>
    </message>
</context>
<context>
    <name>DestinosImpresion</name>
    <message>
        <source>Fichero PDF…</source>
        <translation>PDF-Datei…</translation>
    </message>
    <message>
        <source>Ficheros PDF (*.PDF)|*.PDF|</source>
        <translation>PDF-Dateien (*.PDF)|*.PDF|</translation>
    </message>
    <message>
        <source>Guardar Fichero PDF</source>
        <translation>PDF-Datei speichern</translation>
    </message>
    <message>
        <source>boletos</source>
        <translation>Spielscheine</translation>
    </message>
    <message>
        <source>calibración</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>resumen</source>
        <translation>Zusammenfassung</translation>
    </message>
</context>
<context>
    <name>DialogoFiltro</name>
    <message>
        <source>FIGURAS</source>
        <translation>MUSTER</translation>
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
    <name>DialogosFichero</name>
    <message>
        <source>Abrir Fichero</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Abrir Sistema</source>
        <translation>System öffnen</translation>
    </message>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Eine ZORVANDIA-BASIS in XML öffnen</translation>
    </message>
    <message>
        <source>Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|</source>
        <translation>BASIS-Datei (*.XML)|*.XML|Alle Dateien (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|</source>
        <translation>Tippdateien (*.TXT)|*.TXT|Tippdateien (*.ASC)|*.ASC|Alle Dateien (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Guardar una BASE de ZORVANDIA en XML</source>
        <translation>Eine ZORVANDIA-BASIS in XML speichern</translation>
    </message>
</context>
<context>
    <name>EditorBloquesGrupos</name>
    <message>
        <source>Modificar</source>
        <translation>Ändern</translation>
    </message>
</context>
<context>
    <name>GuardarApuestas</name>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Tipps im ASCII-Modus speichern</translation>
    </message>
</context>
<context>
    <name>ImportarASCII</name>
    <message>
        <source>Apuesta con menos de 5 números (Apuesta </source>
        <translation>Tipp mit weniger als 5 Zahlen (Tipp </translation>
    </message>
    <message>
        <source>Apuesta con menos de 7 números (Apuesta </source>
        <translation>Tipp mit weniger als 7 Zahlen (Tipp </translation>
    </message>
    <message>
        <source>Apuestas con estrellas fuera del intervalo 1-%1 (Apuesta </source>
        <translation>Tipps mit Sternen außerhalb des Bereichs 1-%1 (Tipp </translation>
    </message>
    <message>
        <source>Apuestas con números fuera del intervalo 1-50 (Apuesta </source>
        <translation>Tipps mit Zahlen außerhalb des Bereichs 1-50 (Tipp </translation>
    </message>
    <message>
        <source>Apuestas con números no en orden ascendente (Apuesta </source>
        <translation>Tipps mit Zahlen nicht in aufsteigender Reihenfolge (Tipp </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>Fehler beim Lesen der Datei </translation>
    </message>
    <message>
        <source>valor no numérico '%1' en la apuesta %2</source>
        <translation>nicht numerischer Wert '%1' in Tipp %2</translation>
    </message>
</context>
<context>
    <name>InformeEliminadas</name>
    <message>
        <source>1.BAJOS Y ALTOS: </source>
        <translation>1.NIEDRIGE UND HOHE: </translation>
    </message>
    <message>
        <source>10.POSICIONES: </source>
        <translation>10.POSITIONEN: </translation>
    </message>
    <message>
        <source>2.DECENAS: </source>
        <translation>2.ZEHNER: </translation>
    </message>
    <message>
        <source>3.DISTANCIAS: </source>
        <translation>3.ABSTÄNDE: </translation>
    </message>
    <message>
        <source>4.GRUPOS DE NUMEROS: </source>
        <translation>4.ZAHLENGRUPPEN: </translation>
    </message>
    <message>
        <source>5.PARES E IMPARES: </source>
        <translation>5.GERADE UND UNGERADE: </translation>
    </message>
    <message>
        <source>6.SEGUIDOS: </source>
        <translation>6.FOLGEZAHLEN: </translation>
    </message>
    <message>
        <source>7.SUMAS: </source>
        <translation>7.SUMMEN: </translation>
    </message>
    <message>
        <source>8.TERMINACIONES: </source>
        <translation>8.ENDZIFFERN: </translation>
    </message>
    <message>
        <source>9.GRUPOS RELACIONADOS: </source>
        <translation>9.VERKNÜPFTE GRUPPEN: </translation>
    </message>
    <message>
        <source>Eliminadas por cada Filtro Activo:</source>
        <translation>Entfernt durch jeden aktiven Filter:</translation>
    </message>
    <message>
        <source>TOTAL Apuestas Condicionadas: </source>
        <translation>GESAMT gefilterte Tipps: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Eliminadas: </source>
        <translation>GESAMT entfernte Tipps: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Iniciales: </source>
        <translation>GESAMT anfängliche Tipps: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas en Reducción: </source>
        <translation>GESAMT Tipps nach Reduktion: </translation>
    </message>
</context>
<context>
    <name>InformeImpreso</name>
    <message>
        <source>página %1 de %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>InformeResumen</name>
    <message>
        <source>Base desde Fichero : </source>
        <translation>Basis aus Datei    : </translation>
    </message>
    <message>
        <source>COMBINACION</source>
        <translation>KOMBINATION</translation>
    </message>
    <message>
        <source>ESTRELLAS:</source>
        <translation>STERNE:</translation>
    </message>
    <message>
        <source>FILTROS</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>Importe            : </source>
        <translation>Einsatz            : </translation>
    </message>
    <message>
        <source>NUMEROS:</source>
        <translation>ZAHLEN:</translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Kombinationsname   : </translation>
    </message>
    <message>
        <source>Nº de Apuestas     : </source>
        <translation>Anzahl Tipps       : </translation>
    </message>
    <message>
        <source>Programa           : ZORVAN </source>
        <translation>Programm           : ZORVAN </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>ZUSAMMENFASSUNG</translation>
    </message>
</context>
<context>
    <name>InformesDetallados</name>
    <message>
        <source>Apuestas ..... : </source>
        <translation>Tipps ........ : </translation>
    </message>
    <message>
        <source>Combinación ganadora: </source>
        <translation>Gewinnkombination . : </translation>
    </message>
    <message>
        <source>Condicionadas  : </source>
        <translation>Gefilterte ... : </translation>
    </message>
    <message>
        <source>Estrellas .... : </source>
        <translation>Sterne ....... : </translation>
    </message>
    <message>
        <source>Fecha ........ : </source>
        <translation>Datum ........ : </translation>
    </message>
    <message>
        <source>Fecha ............. : </source>
        <translation>Datum ............. : </translation>
    </message>
    <message>
        <source>INFORME DE APUESTAS</source>
        <translation>TIPPBERICHT</translation>
    </message>
    <message>
        <source>INFORME DEL ESCRUTINIO</source>
        <translation>AUSWERTUNGSBERICHT</translation>
    </message>
    <message>
        <source>Iniciales .... : </source>
        <translation>Anfängliche .. : </translation>
    </message>
    <message>
        <source>Números ...... : </source>
        <translation>Zahlen ....... : </translation>
    </message>
    <message>
        <source>Precio ....... : </source>
        <translation>Einsatz ...... : </translation>
    </message>
    <message>
        <source>Reducidas .... : </source>
        <translation>Reduzierte ... : </translation>
    </message>
    <message>
        <source>cat. </source>
        <translation>Kl. </translation>
    </message>
</context>
<context>
    <name>LecturaBase</name>
    <message>
        <source>COMBINACION GANADORA</source>
        <translation>GEWINNKOMBINATION</translation>
    </message>
    <message>
        <source>ESTRELLAS MAYORES DE %1</source>
        <translation>STERNE GRÖSSER ALS %1</translation>
    </message>
    <message>
        <source>FICHERO</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>NUMEROS</source>
        <translation>ZAHLEN</translation>
    </message>
    <message>
        <source>REDUCCION</source>
        <translation>REDUKTION</translation>
    </message>
    <message>
        <source>más de 7 valores</source>
        <translation>mehr als 7 Werte</translation>
    </message>
</context>
<context>
    <name>LecturaFiltros</name>
    <message>
        <source>más de 4 subgrupos en el grupo %1</source>
        <translation>mehr als 4 Untergruppen in Gruppe %1</translation>
    </message>
</context>
<context>
    <name>LecturaPlantilla</name>
    <message>
        <source>Modelo de boleto «%1»: %2</source>
        <translation>Spielscheinmodell „%1“: %2</translation>
    </message>
    <message>
        <source>campo desconocido «%1»</source>
        <translation>unbekanntes Feld „%1“</translation>
    </message>
    <message>
        <source>campo repetido «%1»</source>
        <translation>Feld „%1“ doppelt angegeben</translation>
    </message>
    <message>
        <source>el documento debe ser un objeto</source>
        <translation>das Dokument muss ein Objekt sein</translation>
    </message>
    <message>
        <source>falta el campo «%1»</source>
        <translation>Feld „%1“ fehlt</translation>
    </message>
    <message>
        <source>no es JSON válido (%1 en el byte %2)</source>
        <translation>kein gültiges JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>no se puede leer (</source>
        <translation>kann nicht gelesen werden (</translation>
    </message>
    <message>
        <source>ocupa más de 64 KiB</source>
        <translation>ist größer als 64 KiB</translation>
    </message>
    <message>
        <source>«%1» debe ser un color #RRGGBB</source>
        <translation>„%1“ muss eine Farbe #RRGGBB sein</translation>
    </message>
    <message>
        <source>«%1» debe ser un número entero de %2 a %3</source>
        <translation>„%1“ muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>«%1» debe ser un objeto</source>
        <translation>„%1“ muss ein Objekt sein</translation>
    </message>
    <message>
        <source>«%1» debe ser un texto de 1 a %2 caracteres, sin caracteres de control</source>
        <translation>„%1“ muss ein Text mit 1 bis %2 Zeichen ohne Steuerzeichen sein</translation>
    </message>
    <message>
        <source>«%1» debe ser una lista de %2 a %3 elementos</source>
        <translation>„%1“ muss eine Liste mit %2 bis %3 Elementen sein</translation>
    </message>
    <message>
        <source>«%1» debe tener «down» o «across», solo uno</source>
        <translation>„%1“ muss entweder „down“ oder „across“ haben, nur eines davon</translation>
    </message>
    <message>
        <source>«%1» se sale del boleto</source>
        <translation>„%1“ liegt außerhalb des Spielscheins</translation>
    </message>
    <message>
        <source>«format» debe ser "%1"</source>
        <translation>„format“ muss "%1" sein</translation>
    </message>
</context>
<context>
    <name>LineasFichero</name>
    <message>
        <source>el fichero ha cambiado mientras se leía</source>
        <translation>die Datei wurde während des Lesens geändert</translation>
    </message>
    <message>
        <source>error al leer el fichero</source>
        <translation>Fehler beim Lesen der Datei</translation>
    </message>
    <message>
        <source>línea demasiado larga</source>
        <translation>Zeile zu lang</translation>
    </message>
</context>
<context>
    <name>LogicaImprimir</name>
    <message>
        <source> Apuestas</source>
        <translation> Tipps</translation>
    </message>
</context>
<context>
    <name>ModelosUsuario</name>
    <message>
        <source>Hay más de %1 modelos de boleto en «%2»; el resto no se lee.</source>
        <translation>Es gibt mehr als %1 Spielscheinmodelle in „%2“; der Rest wird nicht gelesen.</translation>
    </message>
    <message>
        <source>el nombre debe ser de 1 a 32 letras, cifras, «-» o «_» y no el de un modelo incorporado (820, 830)</source>
        <translation>der Name muss aus 1 bis 32 Buchstaben, Ziffern, „-“ oder „_“ bestehen und darf nicht der eines eingebauten Modells sein (820, 830)</translation>
    </message>
    <message>
        <source>no hay ningún modelo de boleto llamado %1</source>
        <translation>es gibt kein Spielscheinmodell namens %1</translation>
    </message>
</context>
<context>
    <name>PlantillaBoleto</name>
    <message>
        <source>La apuesta %1 tiene el número %2 y el modelo de boleto %3 no tiene casilla para él.</source>
        <translation>Tipp %1 enthält die Zahl %2, und das Spielscheinmodell %3 hat kein Feld dafür.</translation>
    </message>
    <message>
        <source>La apuesta %1 tiene la estrella %2 y el modelo de boleto %3 no tiene casilla para ella.</source>
        <translation>Tipp %1 enthält den Stern %2, und das Spielscheinmodell %3 hat kein Feld dafür.</translation>
    </message>
</context>
<context>
    <name>RegistroErroresXML</name>
    <message>
        <source>%1 fuera del intervalo %2..%3</source>
        <translation>%1 außerhalb des Bereichs %2..%3</translation>
    </message>
    <message>
        <source>'%1' no es un número entero</source>
        <translation>'%1' ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>falta el atributo '%1' en &lt;%2&gt;</source>
        <translation>Attribut '%1' fehlt in &lt;%2&gt;</translation>
    </message>
    <message>
        <source>más de 7 valores en '%1'</source>
        <translation>mehr als 7 Werte in '%1'</translation>
    </message>
</context>
<context>
    <name>SeccionesFiltrosInforme</name>
    <message>
        <source>Aciertos en algún Subgrupo: </source>
        <translation>Treffer in einer Untergruppe: </translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GRUPPE </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Números en Subgrupo </source>
        <translation>Zahlen in Untergruppe </translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>TrabajoImpresion</name>
    <message>
        <source>Apuestas por Boleto: </source>
        <translation>Tipps pro Schein . : </translation>
    </message>
    <message>
        <source>Calibración: </source>
        <translation>Kalibrierung: </translation>
    </message>
    <message>
        <source>Combinación ...... : </source>
        <translation>Kombination ...... : </translation>
    </message>
    <message>
        <source>Las reglas miden 10 cm desde el origen de la impresora: lo que falte o sobre hasta el borde del papel es su desplazamiento.</source>
        <translation>Die Lineale messen 10 cm ab dem Nullpunkt des Druckers: Was bis zum Papierrand fehlt oder übersteht, ist sein Versatz.</translation>
    </message>
    <message>
        <source>Margen izquierdo: </source>
        <translation>Linker Rand: </translation>
    </message>
    <message>
        <source>Margen superior: </source>
        <translation>Oberer Rand: </translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Kombinationsname   : </translation>
    </message>
    <message>
        <source>Nº de Apuestas ... : </source>
        <translation>Anzahl Tipps ..... : </translation>
    </message>
    <message>
        <source>Nº de Boletos .... : </source>
        <translation>Spielscheine ..... : </translation>
    </message>
    <message>
        <source>Precio ........... : </source>
        <translation>Einsatz .......... : </translation>
    </message>
    <message>
        <source>Programa : </source>
        <translation>Programm : </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>ZUSAMMENFASSUNG</translation>
    </message>
    <message>
        <source>Tipo de Boleto ... : </source>
        <translation>Spielscheintyp ... : </translation>
    </message>
</context>
<context>
    <name>ValidacionDistancias</name>
    <message>
        <source>(números 1 y 2)</source>
        <translation>(Zahlen 1 und 2)</translation>
    </message>
    <message>
        <source>(números 2 y 3)</source>
        <translation>(Zahlen 2 und 3)</translation>
    </message>
    <message>
        <source>(números 3 y 4)</source>
        <translation>(Zahlen 3 und 4)</translation>
    </message>
    <message>
        <source>(números 4 y 5)</source>
        <translation>(Zahlen 4 und 5)</translation>
    </message>
    <message>
        <source>(números del 1 al 5)</source>
        <translation>(Zahlen 1 bis 5)</translation>
    </message>
</context>
<context>
    <name>VistaPreviaBoleto</name>
    <message>
        <source>Boleto %1 (%2 de %3)</source>
        <translation>Spielschein %1 (%2 von %3)</translation>
    </message>
    <message>
        <source>Ningún boleto que imprimir</source>
        <translation>Kein Spielschein zu drucken</translation>
    </message>
</context>
<context>
    <name>frmAciertos</name>
    <message>
        <source>ACIERTOS</source>
        <translation>TREFFER</translation>
    </message>
    <message>
        <source>Inicializa todos los aciertos</source>
        <translation>Setzt alle Treffer zurück</translation>
    </message>
    <message>
        <source>Selecciona todos los aciertos</source>
        <translation>Wählt alle Treffer aus</translation>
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
<context>
    <name>frmFiltroALTOSBAJOS</name>
    <message>
        <source>01 al 24 : </source>
        <translation>01 bis 24 : </translation>
    </message>
    <message>
        <source>25 al 50 : </source>
        <translation>25 bis 50 : </translation>
    </message>
    <message>
        <source>BAJOS Y ALTOS</source>
        <translation>NIEDRIGE UND HOHE</translation>
    </message>
</context>
<context>
    <name>frmFiltroDECENAS</name>
    <message>
        <source>DECENAS</source>
        <translation>ZEHNER</translation>
    </message>
    <message>
        <source>del 01 al 09 : </source>
        <translation>von 01 bis 09 : </translation>
    </message>
    <message>
        <source>del 10 al 19 : </source>
        <translation>von 10 bis 19 : </translation>
    </message>
    <message>
        <source>del 20 al 29 : </source>
        <translation>von 20 bis 29 : </translation>
    </message>
    <message>
        <source>del 30 al 39 : </source>
        <translation>von 30 bis 39 : </translation>
    </message>
    <message>
        <source>del 40 al 50 : </source>
        <translation>von 40 bis 50 : </translation>
    </message>
</context>
<context>
    <name>frmFiltroDISTANCIAS</name>
    <message>
        <source>DISTANCIAS</source>
        <translation>ABSTÄNDE</translation>
    </message>
    <message>
        <source>Distancias Ordenadas :</source>
        <translation>Geordnete Abstände :</translation>
    </message>
    <message>
        <source>General (números del 1 al 5) :         -</source>
        <translation>Gesamt (Zahlen 1 bis 5) :         -</translation>
    </message>
    <message>
        <source>Números 1 y 2 :         -</source>
        <translation>Zahlen 1 und 2 :         -</translation>
    </message>
    <message>
        <source>Números 2 y 3 :         -</source>
        <translation>Zahlen 2 und 3 :         -</translation>
    </message>
    <message>
        <source>Números 3 y 4 :         -</source>
        <translation>Zahlen 3 und 4 :         -</translation>
    </message>
    <message>
        <source>Números 4 y 5 :         -</source>
        <translation>Zahlen 4 und 5 :         -</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRUPOS</name>
    <message>
        <source>GRUPO </source>
        <translation>GRUPPE </translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>ZAHLENGRUPPEN</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRURELACIONADOS</name>
    <message>
        <source>ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS</source>
        <translation>TREFFER IN EINER BELIEBIGEN UNTERGRUPPE</translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GRUPPE </translation>
    </message>
    <message>
        <source>GRUPOS RELACIONADOS</source>
        <translation>VERKNÜPFTE GRUPPEN</translation>
    </message>
    <message>
        <source>SUBGRUPO </source>
        <translation>UNTERGRUPPE </translation>
    </message>
</context>
<context>
    <name>frmFiltroPARESIMPARES</name>
    <message>
        <source>Impares</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>GERADE UND UNGERADE</translation>
    </message>
    <message>
        <source>Pares</source>
        <translation>Gerade</translation>
    </message>
</context>
<context>
    <name>frmFiltroPOSICIONES</name>
    <message>
        <source>BOLA </source>
        <translation>KUGEL </translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSITIONEN</translation>
    </message>
</context>
<context>
    <name>frmFiltroSEGUIDOS</name>
    <message>
        <source>SEGUIDOS</source>
        <translation>FOLGEZAHLEN</translation>
    </message>
</context>
<context>
    <name>frmFiltroSUMAS</name>
    <message>
        <source>SUMAS</source>
        <translation>SUMMEN</translation>
    </message>
    <message>
        <source>Suma Máxima :</source>
        <translation>Höchstsumme :</translation>
    </message>
    <message>
        <source>Suma Mínima :</source>
        <translation>Mindestsumme :</translation>
    </message>
</context>
<context>
    <name>frmFiltroTERMINACIONES</name>
    <message>
        <source>Máximo valor permitido 45(09,19,29,39,49)</source>
        <translation>Größter zulässiger Wert 45(09,19,29,39,49)</translation>
    </message>
    <message>
        <source>Mínimo valor permitido 0(10,20,30,40,50)</source>
        <translation>Kleinster zulässiger Wert 0(10,20,30,40,50)</translation>
    </message>
    <message>
        <source>Suma de Terminaciones :          -</source>
        <translation>Summe der Endziffern :          -</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>ENDZIFFERN</translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Endziffer </translation>
    </message>
</context>
<context>
    <name>frmImprimir</name>
    <message>
        <source>no hay impresora elegida</source>
        <translation>kein Drucker gewählt</translation>
    </message>
</context>
</TS>
