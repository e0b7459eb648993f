<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>AlgebraCarga</name>
    <message>
        <source> Estrellas</source>
        <translation> Sterne</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> Zahlen</translation>
    </message>
</context>
<context>
    <name>AlgebraSesion</name>
    <message>
        <source> apuestas más</source>
        <translation> weitere Tipps</translation>
    </message>
    <message>
        <source>... y </source>
        <translation>... und </translation>
    </message>
    <message>
        <source>Apuestas del sistema resultante: </source>
        <translation>Tipps des Ergebnissystems: </translation>
    </message>
    <message>
        <source>Guardar Sistema</source>
        <translation>System speichern</translation>
    </message>
</context>
<context>
    <name>Analisis</name>
    <message>
        <source> (de más a menos frecuente)</source>
        <translation> (vom häufigsten zum seltensten)</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALYSE</translation>
    </message>
    <message>
        <source>Apuestas : </source>
        <translation>Tipps : </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Parejas de estrellas</source>
        <translation>Sternpaare</translation>
    </message>
</context>
<context>
    <name>Calculo</name>
    <message>
        <source>el número importado %1 no está entre los marcados</source>
        <translation>die importierte Zahl %1 ist nicht unter den markierten Zahlen</translation>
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
    <name>Escrutar</name>
    <message>
        <source>Apuestas : </source>
        <translation>Tipps : </translation>
    </message>
    <message>
        <source>Boletos : </source>
        <translation>Spielscheine : </translation>
    </message>
    <message>
        <source>Importe : </source>
        <translation>Einsatz : </translation>
    </message>
</context>
<context>
    <name>GarantiasAcciones</name>
    <message>
        <source>Apuestas</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Con menos de %1 aciertos</source>
        <translation>Mit weniger als %1 Richtigen</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Tipps im ASCII-Modus (Text) speichern</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Prozentsätze</translation>
    </message>
    <message>
        <source>Sólo se pueden guardar como apuestas los casos de 5 números ("si 5 Aciertos" o "Todas")</source>
        <translation>Nur die Fälle mit 5 Zahlen können als Tipps gespeichert werden ("bei 5 Richtigen" oder "Alle")</translation>
    </message>
    <message>
        <source>Todas las apuestas</source>
        <translation>Alle Tipps</translation>
    </message>
    <message>
        <source>de </source>
        <translation>von </translation>
    </message>
</context>
<context>
    <name>GarantiasVista</name>
    <message>
        <source> de </source>
        <translation> von </translation>
    </message>
    <message>
        <source> si </source>
        <translation> bei </translation>
    </message>
    <message>
        <source>Proceso de cálculo de porcentajes/garantías detenido</source>
        <translation>Berechnung der Prozentsätze/Garantien angehalten</translation>
    </message>
</context>
<context>
    <name>Generador</name>
    <message>
        <source> Apuestas</source>
        <translation> Tipps</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> Zahlen</translation>
    </message>
</context>
<context>
    <name>GeneradorEnvio</name>
    <message>
        <source>Guardar Fichero</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>der Programmordner kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>Historial</name>
    <message>
        <source> sorteo)</source>
        <translation> Ziehung)</translation>
    </message>
    <message>
        <source> sorteos)</source>
        <translation> Ziehungen)</translation>
    </message>
    <message>
        <source>Apuestas premiadas en todos los sorteos :</source>
        <translation>Gewinnende Tipps über alle Ziehungen :</translation>
    </message>
    <message>
        <source>Mejor premio : </source>
        <translation>Bester Gewinn : </translation>
    </message>
    <message>
        <source>Sorteos : </source>
        <translation>Ziehungen : </translation>
    </message>
    <message>
        <source>Sorteos con premio : </source>
        <translation>Ziehungen mit Gewinn : </translation>
    </message>
    <message>
        <source>ninguno</source>
        <translation>keiner</translation>
    </message>
</context>
<context>
    <name>HistorialFilas</name>
    <message>
        <source>Combinación</source>
        <translation>Kombination</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Ficheros CSV (*.CSV)|*.CSV|</source>
        <translation>CSV-Dateien (*.CSV)|*.CSV|</translation>
    </message>
    <message>
        <source>Guardar Fichero CSV</source>
        <translation>CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Mejor premio</source>
        <translation>Bester Gewinn</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <source>sin premio</source>
        <translation>kein Gewinn</translation>
    </message>
</context>
<context>
    <name>HistorialSorteos</name>
    <message>
        <source>el fichero no tiene ningún sorteo</source>
        <translation>die Datei enthält keine Ziehung</translation>
    </message>
    <message>
        <source>línea </source>
        <translation>Zeile </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>Fehler beim Lesen der Datei </translation>
    </message>
    <message>
        <source>se esperan 8 campos (fecha, 5 números, 2 estrellas) y hay </source>
        <translation>8 Felder erwartet (Datum, 5 Zahlen, 2 Sterne), vorhanden sind </translation>
    </message>
</context>
<context>
    <name>PanelHistorial</name>
    <message>
        <source>Apuestas premiadas por sorteo</source>
        <translation>Gewinnende Tipps je Ziehung</translation>
    </message>
    <message>
        <source>Guarda la tabla de sorteos en un fichero CSV</source>
        <translation>Speichert die Ziehungstabelle in einer CSV-Datei</translation>
    </message>
    <message>
        <source>Guardar &amp;CSV</source>
        <translation>&amp;CSV speichern</translation>
    </message>
</context>
<context>
    <name>Recuentos</name>
    <message>
        <source> Estrellas</source>
        <translation> Sterne</translation>
    </message>
    <message>
        <source> Números y </source>
        <translation> Zahlen und </translation>
    </message>
</context>
<context>
    <name>SeguimientoProceso</name>
    <message>
        <source>de %1 a %2 apuestas en %3</source>
        <translation>von %1 auf %2 Tipps in %3</translation>
    </message>
</context>
<context>
    <name>SistemasPropios</name>
    <message>
        <source>ERROR: %1 estrellas destino y el sistema origen usa %2</source>
        <translation>FEHLER: %1 Zielsterne, aber das Ausgangssystem verwendet %2</translation>
    </message>
    <message>
        <source>ERROR: %1 números destino y el sistema origen usa %2</source>
        <translation>FEHLER: %1 Zielzahlen, aber das Ausgangssystem verwendet %2</translation>
    </message>
    <message>
        <source>El sistema origen usa %1 números y hay %2 números destino: %3 no irán en ninguna apuesta. La garantía se mantiene si el sistema es para %2 números. ¿Traducirlo así?</source>
        <translation>Das Ausgangssystem verwendet %1 Zahlen, und es gibt %2 Zielzahlen: %3 kommen in keinem Tipp vor. Die Garantie bleibt erhalten, wenn das System für %2 Zahlen gedacht ist. Soll es so übertragen werden?</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosBiblioteca</name>
    <message>
        <source>%1 números · garantía %2 · %3 apuestas</source>
        <translation>%1 Zahlen · Garantie %2 · %3 Tipps</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosSesion</name>
    <message>
        <source>Guardar las apuestas finales</source>
        <translation>Endtipps speichern</translation>
    </message>
</context>
<context>
    <name>VentanaProceso</name>
    <message>
        <source>Apuestas :</source>
        <translation>Tipps :</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Vorgang anhalten</translation>
    </message>
    <message>
        <source>Precio :</source>
        <translation>Einsatz :</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Typ :</translation>
    </message>
</context>
<context>
    <name>frmAlgebraControles</name>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>ALGEBRA DE COMBINACIONES</source>
        <translation>KOMBINATIONSALGEBRA</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Eine Kombination in ASCII öffnen</translation>
    </message>
    <message>
        <source>Al Azar</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Apue.:</source>
        <translation>Tipps:</translation>
    </message>
    <message>
        <source>Ascendente</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Calculando ...</source>
        <translation>Wird berechnet ...</translation>
    </message>
    <message>
        <source>Copia el sistema resultante al portapapeles</source>
        <translation>Kopiert das Ergebnissystem in die Zwischenablage</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Descendente</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Dos Fijas</source>
        <translation>Zwei feste</translation>
    </message>
    <message>
        <source>Estrellas combinación resultante :</source>
        <translation>Sterne der Ergebniskombination :</translation>
    </message>
    <message>
        <source>Importar Estrellas</source>
        <translation>Sterne importieren</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación</source>
        <translation>Setzt die ganze Kombination zurück</translation>
    </message>
    <message>
        <source>Intersección Sistemas (apu. comunes)</source>
        <translation>Schnittmenge der Systeme (gem. Tipps)</translation>
    </message>
    <message>
        <source>Nota: No se tratarán las estrellas de las combinaciones, sólo se tratarán los números.</source>
        <translation>Hinweis: Die Sterne der Kombinationen werden nicht berücksichtigt, nur die Zahlen.</translation>
    </message>
    <message>
        <source>Ordenar sistema 1:</source>
        <translation>System 1 sortieren:</translation>
    </message>
    <message>
        <source>Restar Sistemas (sistema 1-sistema 2)</source>
        <translation>Systeme subtrahieren (System 1-System 2)</translation>
    </message>
    <message>
        <source>Sin Estrellas</source>
        <translation>Ohne Sterne</translation>
    </message>
    <message>
        <source>Sistema </source>
        <translation>System </translation>
    </message>
    <message>
        <source>Sumar Sistemas (directo)</source>
        <translation>Systeme addieren (direkt)</translation>
    </message>
    <message>
        <source>Sumar Sistemas (quitando repetidas)</source>
        <translation>Systeme addieren (ohne doppelte)</translation>
    </message>
</context>
<context>
    <name>frmAlgebraPiezas</name>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Wird gespeichert, bitte warten ...</translation>
    </message>
</context>
<context>
    <name>frmAnalisis</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALYSE</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas el análisis</source>
        <translation>Zeigt die Analyse im Editor an</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Ordenar de más a menos frecuente</source>
        <translation>Vom häufigsten zum seltensten sortieren</translation>
    </message>
    <message>
        <source>Pareja</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>Parejas</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Veces</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Ver análisis de parejas de estrellas</source>
        <translation>Analyse der Sternpaare anzeigen</translation>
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
    <name>frmEscrutarAcciones</name>
    <message>
        <source>Abrir Fichero de Sorteos</source>
        <translation>Ziehungsdatei öffnen</translation>
    </message>
    <message>
        <source>Ficheros de Sorteos (*.TXT;*.CSV)|*.TXT;*.CSV|Todos los archivos (*.*)|*.*|</source>
        <translation>Ziehungsdateien (*.TXT;*.CSV)|*.TXT;*.CSV|Alle Dateien (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>frmEscrutarBoletos</name>
    <message>
        <source>Avanzar boleto</source>
        <translation>Nächster Spielschein</translation>
    </message>
    <message>
        <source>Boleto : </source>
        <translation>Spielschein : </translation>
    </message>
    <message>
        <source>Boleto primero</source>
        <translation>Erster Spielschein</translation>
    </message>
    <message>
        <source>Boleto último</source>
        <translation>Letzter Spielschein</translation>
    </message>
    <message>
        <source>Ir Nº Boleto :</source>
        <translation>Gehe zu Schein Nr. :</translation>
    </message>
    <message>
        <source>Retroceder boleto</source>
        <translation>Vorheriger Spielschein</translation>
    </message>
</context>
<context>
    <name>frmEscrutarHistorial</name>
    <message>
        <source>HISTORIAL</source>
        <translation>VERLAUF</translation>
    </message>
</context>
<context>
    <name>frmGeneradorApuestas</name>
    <message>
        <source>&amp;Desde fichero</source>
        <translation>&amp;Aus Datei</translation>
    </message>
    <message>
        <source>&amp;Generar</source>
        <translation>&amp;Erzeugen</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Copia las apuestas generadas al portapapeles</source>
        <translation>Kopiert die erzeugten Tipps in die Zwischenablage</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>G&amp;uardar</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>GENERAR APUESTAS ALEATORIAS POR NUMEROS</source>
        <translation>ZUFÄLLIGE TIPPS AUS ZAHLEN ERZEUGEN</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Erzeugt X zufällige Zahlen</translation>
    </message>
    <message>
        <source>Guarda las apuestas generadas en un fichero ASCII</source>
        <translation>Speichert die erzeugten Tipps in einer ASCII-Datei</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Setzt alle Zahlen zurück</translation>
    </message>
    <message>
        <source>Lleva las apuestas generadas a la ventana principal como sistema importado</source>
        <translation>Übernimmt die erzeugten Tipps als importiertes System ins Hauptfenster</translation>
    </message>
    <message>
        <source>Nota: sólo se pueden seleccionar 2 estrellas e irán en generación al directo.</source>
        <translation>Hinweis: Es können nur 2 Sterne gewählt werden; sie gehen unverändert in alle erzeugten Tipps ein.</translation>
    </message>
    <message>
        <source>Nº Apuestas a Generar :</source>
        <translation>Anzahl zu erzeugender Tipps :</translation>
    </message>
</context>
<context>
    <name>frmOptimizar</name>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cuenta los segundos de CPU de cada cadena de búsqueda, no los del reloj: el mismo trabajo aunque el equipo esté ocupado</source>
        <translation>Zählt die CPU-Sekunden jeder Suchkette, nicht die Uhrzeit: dieselbe Arbeit, auch wenn der Computer ausgelastet ist</translation>
    </message>
    <message>
        <source>Optimizando...</source>
        <translation>Wird optimiert...</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <source>Probando con :</source>
        <translation>Versuch mit :</translation>
    </message>
    <message>
        <source>Segundos :</source>
        <translation>Sekunden :</translation>
    </message>
    <message>
        <source>Segundos de CPU</source>
        <translation>CPU-Sekunden</translation>
    </message>
    <message>
        <source>Sin cubrir :</source>
        <translation>Nicht abgedeckt :</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Zeit :</translation>
    </message>
    <message>
        <source>Tiempo máximo de búsqueda, en segundos</source>
        <translation>Maximale Suchzeit in Sekunden</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropios</name>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Eine ZORVANDIA-BASIS in XML öffnen</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropiosControles</name>
    <message>
        <source>Abre un fichero XML con los números y estrellas</source>
        <translation>Öffnet eine XML-Datei mit den Zahlen und Sternen</translation>
    </message>
    <message>
        <source>Abrir fichero en ASCII :</source>
        <translation>ASCII-Datei öffnen :</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Eine Kombination in ASCII öffnen</translation>
    </message>
    <message>
        <source>Apuestas cargadas :</source>
        <translation>Geladene Tipps :</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Biblioteca :</source>
        <translation>Bibliothek :</translation>
    </message>
    <message>
        <source>Carga el sistema elegido de la biblioteca</source>
        <translation>Lädt das gewählte System aus der Bibliothek</translation>
    </message>
    <message>
        <source>Cargar</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Elegir orden :</source>
        <translation>Reihenfolge wählen :</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Erzeugt X zufällige Zahlen</translation>
    </message>
    <message>
        <source>Guarda las apuestas finales</source>
        <translation>Speichert die Endtipps</translation>
    </message>
    <message>
        <source>Imprime las apuestas finales</source>
        <translation>Druckt die Endtipps</translation>
    </message>
    <message>
        <source>SISTEMAS PROPIOS</source>
        <translation>EIGENE SYSTEME</translation>
    </message>
    <message>
        <source>Sistema Destino</source>
        <translation>Zielsystem</translation>
    </message>
    <message>
        <source>Sistema Origen</source>
        <translation>Ausgangssystem</translation>
    </message>
    <message>
        <source>Visualiza las apuestas finales en el Bloc de Notas</source>
        <translation>Zeigt die Endtipps im Editor an</translation>
    </message>
</context>
<context>
    <name>frmVentanaProceso</name>
    <message>
        <source>Ciclo actual :</source>
        <translation>Aktueller Zyklus :</translation>
    </message>
    <message>
        <source>Ciclos sin mejora :</source>
        <translation>Zyklen ohne Verbesserung :</translation>
    </message>
    <message>
        <source>Obtenida en el ciclo: </source>
        <translation>Erreicht in Zyklus: </translation>
    </message>
    <message>
        <source>Reduciendo...</source>
        <translation>Wird reduziert...</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Zeit :</translation>
    </message>
</context>
</TS>
