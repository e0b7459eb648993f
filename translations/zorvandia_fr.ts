<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>AlgebraCarga</name>
    <message>
        <source> Estrellas</source>
        <translation> étoiles</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> numéros</translation>
    </message>
</context>
<context>
    <name>AlgebraSesion</name>
    <message>
        <source> apuestas más</source>
        <translation> grilles de plus</translation>
    </message>
    <message>
        <source>... y </source>
        <translation>... et </translation>
    </message>
    <message>
        <source>Apuestas del sistema resultante: </source>
        <translation>Grilles du système résultant: </translation>
    </message>
    <message>
        <source>Guardar Sistema</source>
        <translation>Enregistrer le système</translation>
    </message>
</context>
<context>
    <name>Analisis</name>
    <message>
        <source> (de más a menos frecuente)</source>
        <translation> (du plus au moins fréquent)</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALYSE</translation>
    </message>
    <message>
        <source>Apuestas : </source>
        <translation>Grilles : </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Parejas de estrellas</source>
        <translation>Paires d'étoiles</translation>
    </message>
</context>
<context>
    <name>Calculo</name>
    <message>
        <source>el número importado %1 no está entre los marcados</source>
        <translation>le numéro importé %1 ne fait pas partie des numéros cochés</translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Retour</translation>
    </message>
</context>
<context>
    <name>Escrutar</name>
    <message>
        <source>Apuestas : </source>
        <translation>Grilles : </translation>
    </message>
    <message>
        <source>Boletos : </source>
        <translation>Bulletins : </translation>
    </message>
    <message>
        <source>Importe : </source>
        <translation>Mise : </translation>
    </message>
</context>
<context>
    <name>GarantiasAcciones</name>
    <message>
        <source>Apuestas</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Con menos de %1 aciertos</source>
        <translation>Avec moins de %1 bons numéros</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Enregistrer les grilles en mode ASCII (texte)</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Pourcentages</translation>
    </message>
    <message>
        <source>Sólo se pueden guardar como apuestas los casos de 5 números ("si 5 Aciertos" o "Todas")</source>
        <translation>Seuls les cas de 5 numéros peuvent être enregistrés comme grilles ("si 5 bons numéros" ou "Toutes")</translation>
    </message>
    <message>
        <source>Todas las apuestas</source>
        <translation>Toutes les grilles</translation>
    </message>
    <message>
        <source>de </source>
        <translation>sur </translation>
    </message>
</context>
<context>
    <name>GarantiasVista</name>
    <message>
        <source> de </source>
        <translation> sur </translation>
    </message>
    <message>
        <source> si </source>
        <translation> si </translation>
    </message>
    <message>
        <source>Proceso de cálculo de porcentajes/garantías detenido</source>
        <translation>Calcul des pourcentages/garanties arrêté</translation>
    </message>
</context>
<context>
    <name>Generador</name>
    <message>
        <source> Apuestas</source>
        <translation> grilles</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> numéros</translation>
    </message>
</context>
<context>
    <name>GeneradorEnvio</name>
    <message>
        <source>Guardar Fichero</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>impossible de créer le dossier du programme</translation>
    </message>
</context>
<context>
    <name>Historial</name>
    <message>
        <source> sorteo)</source>
        <translation> tirage)</translation>
    </message>
    <message>
        <source> sorteos)</source>
        <translation> tirages)</translation>
    </message>
    <message>
        <source>Apuestas premiadas en todos los sorteos :</source>
        <translation>Grilles gagnantes sur tous les tirages :</translation>
    </message>
    <message>
        <source>Mejor premio : </source>
        <translation>Meilleur gain : </translation>
    </message>
    <message>
        <source>Sorteos : </source>
        <translation>Tirages : </translation>
    </message>
    <message>
        <source>Sorteos con premio : </source>
        <translation>Tirages avec gain : </translation>
    </message>
    <message>
        <source>ninguno</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>HistorialFilas</name>
    <message>
        <source>Combinación</source>
        <translation>Combinaison</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ficheros CSV (*.CSV)|*.CSV|</source>
        <translation>Fichiers CSV (*.CSV)|*.CSV|</translation>
    </message>
    <message>
        <source>Guardar Fichero CSV</source>
        <translation>Enregistrer le fichier CSV</translation>
    </message>
    <message>
        <source>Mejor premio</source>
        <translation>Meilleur gain</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>sin premio</source>
        <translation>sans gain</translation>
    </message>
</context>
<context>
    <name>HistorialSorteos</name>
    <message>
        <source>el fichero no tiene ningún sorteo</source>
        <translation>le fichier ne contient aucun tirage</translation>
    </message>
    <message>
        <source>línea </source>
        <translation>ligne </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>impossible de lire le fichier </translation>
    </message>
    <message>
        <source>se esperan 8 campos (fecha, 5 números, 2 estrellas) y hay </source>
        <translation>8 champs attendus (date, 5 numéros, 2 étoiles) et il y en a </translation>
    </message>
</context>
<context>
    <name>PanelHistorial</name>
    <message>
        <source>Apuestas premiadas por sorteo</source>
        <translation>Grilles gagnantes par tirage</translation>
    </message>
    <message>
        <source>Guarda la tabla de sorteos en un fichero CSV</source>
        <translation>Enregistre le tableau des tirages dans un fichier CSV</translation>
    </message>
    <message>
        <source>Guardar &amp;CSV</source>
        <translation>Enregistrer &amp;CSV</translation>
    </message>
</context>
<context>
    <name>Recuentos</name>
    <message>
        <source> Estrellas</source>
        <translation> étoiles</translation>
    </message>
    <message>
        <source> Números y </source>
        <translation> numéros et </translation>
    </message>
</context>
<context>
    <name>SeguimientoProceso</name>
    <message>
        <source>de %1 a %2 apuestas en %3</source>
        <translation>de %1 à %2 grilles en %3</translation>
    </message>
</context>
<context>
    <name>SistemasPropios</name>
    <message>
        <source>ERROR: %1 estrellas destino y el sistema origen usa %2</source>
        <translation>ERREUR: %1 étoiles de destination et le système d'origine en utilise %2</translation>
    </message>
    <message>
        <source>ERROR: %1 números destino y el sistema origen usa %2</source>
        <translation>ERREUR: %1 numéros de destination et le système d'origine en utilise %2</translation>
    </message>
    <message>
        <source>El sistema origen usa %1 números y hay %2 números destino: %3 no irán en ninguna apuesta. La garantía se mantiene si el sistema es para %2 números. ¿Traducirlo así?</source>
        <translation>Le système d'origine utilise %1 numéros et il y a %2 numéros de destination : %3 ne figureront dans aucune grille. La garantie est maintenue si le système est prévu pour %2 numéros. Le traduire ainsi ?</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosBiblioteca</name>
    <message>
        <source>%1 números · garantía %2 · %3 apuestas</source>
        <translation>%1 numéros · garantie %2 · %3 grilles</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosSesion</name>
    <message>
        <source>Guardar las apuestas finales</source>
        <translation>Enregistrer les grilles finales</translation>
    </message>
</context>
<context>
    <name>VentanaProceso</name>
    <message>
        <source>Apuestas :</source>
        <translation>Grilles :</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Arrêter le traitement</translation>
    </message>
    <message>
        <source>Precio :</source>
        <translation>Prix :</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Type :</translation>
    </message>
</context>
<context>
    <name>frmAlgebraControles</name>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>ALGEBRA DE COMBINACIONES</source>
        <translation>ALGÈBRE DE COMBINAISONS</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Ouvrir une combinaison en ASCII</translation>
    </message>
    <message>
        <source>Al Azar</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Apue.:</source>
        <translation>Gril.:</translation>
    </message>
    <message>
        <source>Ascendente</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Calculando ...</source>
        <translation>Calcul ...</translation>
    </message>
    <message>
        <source>Copia el sistema resultante al portapapeles</source>
        <translation>Copie le système résultant dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Descendente</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Dos Fijas</source>
        <translation>Deux fixes</translation>
    </message>
    <message>
        <source>Estrellas combinación resultante :</source>
        <translation>Étoiles de la combinaison résultante :</translation>
    </message>
    <message>
        <source>Importar Estrellas</source>
        <translation>Importer les étoiles</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación</source>
        <translation>Réinitialise toute la combinaison</translation>
    </message>
    <message>
        <source>Intersección Sistemas (apu. comunes)</source>
        <translation>Intersection des systèmes (grilles communes)</translation>
    </message>
    <message>
        <source>Nota: No se tratarán las estrellas de las combinaciones, sólo se tratarán los números.</source>
        <translation>Remarque: les étoiles des combinaisons ne seront pas traitées, seuls les numéros le seront.</translation>
    </message>
    <message>
        <source>Ordenar sistema 1:</source>
        <translation>Trier le système 1:</translation>
    </message>
    <message>
        <source>Restar Sistemas (sistema 1-sistema 2)</source>
        <translation>Soustraire les systèmes (système 1-système 2)</translation>
    </message>
    <message>
        <source>Sin Estrellas</source>
        <translation>Sans étoiles</translation>
    </message>
    <message>
        <source>Sistema </source>
        <translation>Système </translation>
    </message>
    <message>
        <source>Sumar Sistemas (directo)</source>
        <translation>Additionner les systèmes (direct)</translation>
    </message>
    <message>
        <source>Sumar Sistemas (quitando repetidas)</source>
        <translation>Additionner les systèmes (sans doublons)</translation>
    </message>
</context>
<context>
    <name>frmAlgebraPiezas</name>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Enregistrement, veuillez patienter ...</translation>
    </message>
</context>
<context>
    <name>frmAnalisis</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALYSE</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas el análisis</source>
        <translation>Affiche l'analyse dans le Bloc-notes</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Ordenar de más a menos frecuente</source>
        <translation>Trier du plus au moins fréquent</translation>
    </message>
    <message>
        <source>Pareja</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Parejas</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Veces</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>Ver análisis de parejas de estrellas</source>
        <translation>Voir l'analyse des paires d'étoiles</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>Au &amp;hasard</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Ouvrir une combinaison en ASCII</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Ce qu'auraient donné ces grilles lors des tirages passés</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>VÉRIFICATEUR</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Vérifie la combinaison</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Vérification ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Étoiles gagnantes</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Génère automatiquement une combinaison gagnante</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Imprime la combinaison</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Imprime un rapport détaillé des grilles</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Réinitialise tous les numéros</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Numéros gagnants</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Résumé des gains</translation>
    </message>
</context>
<context>
    <name>frmEscrutarAcciones</name>
    <message>
        <source>Abrir Fichero de Sorteos</source>
        <translation>Ouvrir un fichier de tirages</translation>
    </message>
    <message>
        <source>Ficheros de Sorteos (*.TXT;*.CSV)|*.TXT;*.CSV|Todos los archivos (*.*)|*.*|</source>
        <translation>Fichiers de tirages (*.TXT;*.CSV)|*.TXT;*.CSV|Tous les fichiers (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>frmEscrutarBoletos</name>
    <message>
        <source>Avanzar boleto</source>
        <translation>Bulletin suivant</translation>
    </message>
    <message>
        <source>Boleto : </source>
        <translation>Bulletin : </translation>
    </message>
    <message>
        <source>Boleto primero</source>
        <translation>Premier bulletin</translation>
    </message>
    <message>
        <source>Boleto último</source>
        <translation>Dernier bulletin</translation>
    </message>
    <message>
        <source>Ir Nº Boleto :</source>
        <translation>Aller au bulletin n° :</translation>
    </message>
    <message>
        <source>Retroceder boleto</source>
        <translation>Bulletin précédent</translation>
    </message>
</context>
<context>
    <name>frmEscrutarHistorial</name>
    <message>
        <source>HISTORIAL</source>
        <translation>HISTORIQUE</translation>
    </message>
</context>
<context>
    <name>frmGeneradorApuestas</name>
    <message>
        <source>&amp;Desde fichero</source>
        <translation>&amp;Depuis un fichier</translation>
    </message>
    <message>
        <source>&amp;Generar</source>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Copia las apuestas generadas al portapapeles</source>
        <translation>Copie les grilles générées dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>G&amp;uardar</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>GENERAR APUESTAS ALEATORIAS POR NUMEROS</source>
        <translation>GÉNÉRER DES GRILLES ALÉATOIRES PAR NUMÉROS</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Génère X numéros au hasard</translation>
    </message>
    <message>
        <source>Guarda las apuestas generadas en un fichero ASCII</source>
        <translation>Enregistre les grilles générées dans un fichier ASCII</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Réinitialise tous les numéros</translation>
    </message>
    <message>
        <source>Lleva las apuestas generadas a la ventana principal como sistema importado</source>
        <translation>Envoie les grilles générées à la fenêtre principale comme système importé</translation>
    </message>
    <message>
        <source>Nota: sólo se pueden seleccionar 2 estrellas e irán en generación al directo.</source>
        <translation>Remarque: seules 2 étoiles peuvent être sélectionnées; elles figureront dans toutes les grilles générées.</translation>
    </message>
    <message>
        <source>Nº Apuestas a Generar :</source>
        <translation>Nb de grilles à générer :</translation>
    </message>
</context>
<context>
    <name>frmOptimizar</name>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cuenta los segundos de CPU de cada cadena de búsqueda, no los del reloj: el mismo trabajo aunque el equipo esté ocupado</source>
        <translation>Compte les secondes CPU de chaque chaîne de recherche, et non celles de l'horloge : le même travail même si l'ordinateur est occupé</translation>
    </message>
    <message>
        <source>Optimizando...</source>
        <translation>Optimisation...</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <source>Probando con :</source>
        <translation>Essai avec :</translation>
    </message>
    <message>
        <source>Segundos :</source>
        <translation>Secondes :</translation>
    </message>
    <message>
        <source>Segundos de CPU</source>
        <translation>Secondes CPU</translation>
    </message>
    <message>
        <source>Sin cubrir :</source>
        <translation>Non couvertes :</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Temps :</translation>
    </message>
    <message>
        <source>Tiempo máximo de búsqueda, en segundos</source>
        <translation>Durée maximale de recherche, en secondes</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropios</name>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Ouvrir une BASE ZORVANDIA en XML</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropiosControles</name>
    <message>
        <source>Abre un fichero XML con los números y estrellas</source>
        <translation>Ouvre un fichier XML avec les numéros et les étoiles</translation>
    </message>
    <message>
        <source>Abrir fichero en ASCII :</source>
        <translation>Ouvrir un fichier ASCII :</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Ouvrir une combinaison en ASCII</translation>
    </message>
    <message>
        <source>Apuestas cargadas :</source>
        <translation>Grilles chargées :</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Biblioteca :</source>
        <translation>Bibliothèque :</translation>
    </message>
    <message>
        <source>Carga el sistema elegido de la biblioteca</source>
        <translation>Charge le système choisi dans la bibliothèque</translation>
    </message>
    <message>
        <source>Cargar</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Elegir orden :</source>
        <translation>Choisir l'ordre :</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Génère X numéros au hasard</translation>
    </message>
    <message>
        <source>Guarda las apuestas finales</source>
        <translation>Enregistre les grilles finales</translation>
    </message>
    <message>
        <source>Imprime las apuestas finales</source>
        <translation>Imprime les grilles finales</translation>
    </message>
    <message>
        <source>SISTEMAS PROPIOS</source>
        <translation>SYSTÈMES PERSONNELS</translation>
    </message>
    <message>
        <source>Sistema Destino</source>
        <translation>Système de destination</translation>
    </message>
    <message>
        <source>Sistema Origen</source>
        <translation>Système d'origine</translation>
    </message>
    <message>
        <source>Visualiza las apuestas finales en el Bloc de Notas</source>
        <translation>Affiche les grilles finales dans le Bloc-notes</translation>
    </message>
</context>
<context>
    <name>frmVentanaProceso</name>
    <message>
        <source>Ciclo actual :</source>
        <translation>Cycle actuel :</translation>
    </message>
    <message>
        <source>Ciclos sin mejora :</source>
        <translation>Cycles sans amélioration :</translation>
    </message>
    <message>
        <source>Obtenida en el ciclo: </source>
        <translation>Obtenue au cycle: </translation>
    </message>
    <message>
        <source>Reduciendo...</source>
        <translation>Réduction...</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Temps :</translation>
    </message>
</context>
</TS>
