<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>CamposFiltros</name>
    <message>
        <source>(Suma Mín-Máx): </source>
        <translation>(Somme Min-Max): </translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Aciertos en el grupo: </source>
        <translation>Bons numéros dans le groupe: </translation>
    </message>
    <message>
        <source>BOLA </source>
        <translation>BOULE </translation>
    </message>
    <message>
        <source>Decena del 01 al 09: </source>
        <translation>Dizaine de 01 à 09: </translation>
    </message>
    <message>
        <source>Decena del 10 al 19: </source>
        <translation>Dizaine de 10 à 19: </translation>
    </message>
    <message>
        <source>Decena del 20 al 29: </source>
        <translation>Dizaine de 20 à 29: </translation>
    </message>
    <message>
        <source>Decena del 30 al 39: </source>
        <translation>Dizaine de 30 à 39: </translation>
    </message>
    <message>
        <source>Decena del 40 al 50: </source>
        <translation>Dizaine de 40 à 50: </translation>
    </message>
    <message>
        <source>Distancia entre números 1 y 2(Mín-Máx): </source>
        <translation>Distance entre numéros 1 et 2(Min-Max): </translation>
    </message>
    <message>
        <source>Distancia entre números 2 y 3(Mín-Máx): </source>
        <translation>Distance entre numéros 2 et 3(Min-Max): </translation>
    </message>
    <message>
        <source>Distancia entre números 3 y 4(Mín-Máx): </source>
        <translation>Distance entre numéros 3 et 4(Min-Max): </translation>
    </message>
    <message>
        <source>Distancia entre números 4 y 5(Mín-Máx): </source>
        <translation>Distance entre numéros 4 et 5(Min-Max): </translation>
    </message>
    <message>
        <source>Distancia general números del 1 al 5(Mín-Máx): </source>
        <translation>Distance générale numéros 1 à 5(Min-Max): </translation>
    </message>
    <message>
        <source>Distancias ordenadas: </source>
        <translation>Distances ordonnées: </translation>
    </message>
    <message>
        <source>Figuras jugadas: </source>
        <translation>Figures jouées: </translation>
    </message>
    <message>
        <source>Filtro BAJOS Y ALTOS:</source>
        <translation>Filtre BAS ET HAUTS:</translation>
    </message>
    <message>
        <source>Filtro DECENAS:</source>
        <translation>Filtre DIZAINES:</translation>
    </message>
    <message>
        <source>Filtro DISTANCIAS:</source>
        <translation>Filtre DISTANCES:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS DE NUMEROS:</source>
        <translation>Filtre GROUPES DE NUMÉROS:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS RELACIONADOS:</source>
        <translation>Filtre GROUPES LIÉS:</translation>
    </message>
    <message>
        <source>Filtro PARES E IMPARES:</source>
        <translation>Filtre PAIRS ET IMPAIRS:</translation>
    </message>
    <message>
        <source>Filtro POSICIONES:</source>
        <translation>Filtre POSITIONS:</translation>
    </message>
    <message>
        <source>Filtro SEGUIDOS:</source>
        <translation>Filtre CONSÉCUTIFS:</translation>
    </message>
    <message>
        <source>Filtro SUMAS:</source>
        <translation>Filtre SOMMES:</translation>
    </message>
    <message>
        <source>Filtro TERMINACIONES:</source>
        <translation>Filtre FINALES:</translation>
    </message>
    <message>
        <source>Grupo </source>
        <translation>Groupe </translation>
    </message>
    <message>
        <source>Intervalo </source>
        <translation>Intervalle </translation>
    </message>
    <message>
        <source>Números 01 al 24: </source>
        <translation>Numéros 01 à 24: </translation>
    </message>
    <message>
        <source>Números 25 al 50: </source>
        <translation>Numéros 25 à 50: </translation>
    </message>
    <message>
        <source>Números Seguidos: </source>
        <translation>Numéros consécutifs: </translation>
    </message>
    <message>
        <source>Números en el grupo: </source>
        <translation>Numéros du groupe: </translation>
    </message>
    <message>
        <source>Números jugados (Pares-Impares): </source>
        <translation>Numéros joués (Pairs-Impairs): </translation>
    </message>
    <message>
        <source>Números seleccionados en cada bola:</source>
        <translation>Numéros sélectionnés pour chaque boule:</translation>
    </message>
    <message>
        <source>Suma de Terminaciones: </source>
        <translation>Somme des finales: </translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Finissant par </translation>
    </message>
</context>
<context>
    <name>CarpetaPrograma</name>
    <message>
        <source>no se puede abrir el editor de textos</source>
        <translation>impossible d'ouvrir l'éditeur de texte</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>impossible de créer le dossier du programme</translation>
    </message>
</context>
<context>
    <name>DesdeFichero</name>
    <message>
        <source>AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas</source>
        <translation>AVERTISSEMENT: Le système importé contient des grilles répétées, qui ont été éliminées</translation>
    </message>
    <message>
        <source>LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene %1 estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>LES ÉTOILES SERONT GÉNÉRÉES SÉQUENTIELLEMENT (la combinaison importée contient %1 étoiles différentes). VOULEZ-VOUS CONTINUER QUAND MÊME ?</translation>
    </message>
    <message>
        <source>SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.</source>
        <translation>SEULS LES NUMÉROS DE LA COMBINAISON SERONT TRAITÉS LORS DE L'IMPORTATION, DU FILTRAGE OU DE LA RÉDUCTION.</translation>
    </message>
    <message>
        <source>TOTAL apuestas repetidas: </source>
        <translation>TOTAL grilles répétées: </translation>
    </message>
</context>
<context>
    <name>DestinosImpresion</name>
    <message>
        <source>Fichero PDF…</source>
        <translation>Fichier PDF…</translation>
    </message>
    <message>
        <source>Ficheros PDF (*.PDF)|*.PDF|</source>
        <translation>Fichiers PDF (*.PDF)|*.PDF|</translation>
    </message>
    <message>
        <source>Guardar Fichero PDF</source>
        <translation>Enregistrer le fichier PDF</translation>
    </message>
    <message>
        <source>boletos</source>
        <translation>bulletins</translation>
    </message>
    <message>
        <source>calibración</source>
        <translation>calibrage</translation>
    </message>
    <message>
        <source>resumen</source>
        <translation>résumé</translation>
    </message>
</context>
<context>
    <name>DialogoFiltro</name>
    <message>
        <source>FIGURAS</source>
        <translation>FIGURES</translation>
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
    <name>DialogosFichero</name>
    <message>
        <source>Abrir Fichero</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Abrir Sistema</source>
        <translation>Ouvrir un système</translation>
    </message>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Ouvrir une BASE ZORVANDIA en XML</translation>
    </message>
    <message>
        <source>Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|</source>
        <translation>Fichier BASE (*.XML)|*.XML|Tous les fichiers (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|</source>
        <translation>Fichiers de grilles (*.TXT)|*.TXT|Fichiers de grilles (*.ASC)|*.ASC|Tous les fichiers (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Guardar una BASE de ZORVANDIA en XML</source>
        <translation>Enregistrer une BASE ZORVANDIA en XML</translation>
    </message>
</context>
<context>
    <name>EditorBloquesGrupos</name>
    <message>
        <source>Modificar</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>GuardarApuestas</name>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Enregistrer les grilles en mode ASCII</translation>
    </message>
</context>
<context>
    <name>ImportarASCII</name>
    <message>
        <source>Apuesta con menos de 5 números (Apuesta </source>
        <translation>Grille de moins de 5 numéros (Grille </translation>
    </message>
    <message>
        <source>Apuesta con menos de 7 números (Apuesta </source>
        <translation>Grille de moins de 7 numéros (Grille </translation>
    </message>
    <message>
        <source>Apuestas con estrellas fuera del intervalo 1-%1 (Apuesta </source>
        <translation>Grilles avec des étoiles hors de l'intervalle 1-%1 (Grille </translation>
    </message>
    <message>
        <source>Apuestas con números fuera del intervalo 1-50 (Apuesta </source>
        <translation>Grilles avec des numéros hors de l'intervalle 1-50 (Grille </translation>
    </message>
    <message>
        <source>Apuestas con números no en orden ascendente (Apuesta </source>
        <translation>Grilles avec des numéros non triés par ordre croissant (Grille </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>impossible de lire le fichier </translation>
    </message>
    <message>
        <source>valor no numérico '%1' en la apuesta %2</source>
        <translation>valeur non numérique '%1' dans la grille %2</translation>
    </message>
</context>
<context>
    <name>InformeEliminadas</name>
    <message>
        <source>1.BAJOS Y ALTOS: </source>
        <translation>1.BAS ET HAUTS: </translation>
    </message>
    <message>
        <source>10.POSICIONES: </source>
        <translation>10.POSITIONS: </translation>
    </message>
    <message>
        <source>2.DECENAS: </source>
        <translation>2.DIZAINES: </translation>
    </message>
    <message>
        <source>3.DISTANCIAS: </source>
        <translation>3.DISTANCES: </translation>
    </message>
    <message>
        <source>4.GRUPOS DE NUMEROS: </source>
        <translation>4.GROUPES DE NUMÉROS: </translation>
    </message>
    <message>
        <source>5.PARES E IMPARES: </source>
        <translation>5.PAIRS ET IMPAIRS: </translation>
    </message>
    <message>
        <source>6.SEGUIDOS: </source>
        <translation>6.CONSÉCUTIFS: </translation>
    </message>
    <message>
        <source>7.SUMAS: </source>
        <translation>7.SOMMES: </translation>
    </message>
    <message>
        <source>8.TERMINACIONES: </source>
        <translation>8.FINALES: </translation>
    </message>
    <message>
        <source>9.GRUPOS RELACIONADOS: </source>
        <translation>9.GROUPES LIÉS: </translation>
    </message>
    <message>
        <source>Eliminadas por cada Filtro Activo:</source>
        <translation>Éliminées par chaque filtre actif:</translation>
    </message>
    <message>
        <source>TOTAL Apuestas Condicionadas: </source>
        <translation>TOTAL grilles filtrées: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Eliminadas: </source>
        <translation>TOTAL grilles éliminées: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Iniciales: </source>
        <translation>TOTAL grilles initiales: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas en Reducción: </source>
        <translation>TOTAL grilles en réduction: </translation>
    </message>
</context>
<context>
    <name>InformeImpreso</name>
    <message>
        <source>página %1 de %2</source>
        <translation>page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>InformeResumen</name>
    <message>
        <source>Base desde Fichero : </source>
        <translation>Base depuis fichier : </translation>
    </message>
    <message>
        <source>COMBINACION</source>
        <translation>COMBINAISON</translation>
    </message>
    <message>
        <source>ESTRELLAS:</source>
        <translation>ÉTOILES:</translation>
    </message>
    <message>
        <source>FILTROS</source>
        <translation>FILTRES</translation>
    </message>
    <message>
        <source>Importe            : </source>
        <translation>Mise               : </translation>
    </message>
    <message>
        <source>NUMEROS:</source>
        <translation>NUMÉROS:</translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Nom combinaison    : </translation>
    </message>
    <message>
        <source>Nº de Apuestas     : </source>
        <translation>Nb de grilles      : </translation>
    </message>
    <message>
        <source>Programa           : ZORVAN </source>
        <translation>Programme          : ZORVAN </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>RÉSUMÉ</translation>
    </message>
</context>
<context>
    <name>InformesDetallados</name>
    <message>
        <source>Apuestas ..... : </source>
        <translation>Grilles ...... : </translation>
    </message>
    <message>
        <source>Combinación ganadora: </source>
        <translation>Combinaison gagnante: </translation>
    </message>
    <message>
        <source>Condicionadas  : </source>
        <translation>Filtrées ..... : </translation>
    </message>
    <message>
        <source>Estrellas .... : </source>
        <translation>Étoiles ...... : </translation>
    </message>
    <message>
        <source>Fecha ........ : </source>
        <translation>Date ......... : </translation>
    </message>
    <message>
        <source>Fecha ............. : </source>
        <translation>Date .............. : </translation>
    </message>
    <message>
        <source>INFORME DE APUESTAS</source>
        <translation>RAPPORT DES GRILLES</translation>
    </message>
    <message>
        <source>INFORME DEL ESCRUTINIO</source>
        <translation>RAPPORT DE VÉRIFICATION</translation>
    </message>
    <message>
        <source>Iniciales .... : </source>
        <translation>Initiales .... : </translation>
    </message>
    <message>
        <source>Números ...... : </source>
        <translation>Numéros ...... : </translation>
    </message>
    <message>
        <source>Precio ....... : </source>
        <translation>Prix ......... : </translation>
    </message>
    <message>
        <source>Reducidas .... : </source>
        <translation>Réduites ..... : </translation>
    </message>
    <message>
        <source>cat. </source>
        <translation>rang </translation>
    </message>
</context>
<context>
    <name>LecturaBase</name>
    <message>
        <source>COMBINACION GANADORA</source>
        <translation>COMBINAISON GAGNANTE</translation>
    </message>
    <message>
        <source>ESTRELLAS MAYORES DE %1</source>
        <translation>ÉTOILES SUPÉRIEURES À %1</translation>
    </message>
    <message>
        <source>FICHERO</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>NUMEROS</source>
        <translation>NUMÉROS</translation>
    </message>
    <message>
        <source>REDUCCION</source>
        <translation>RÉDUCTION</translation>
    </message>
    <message>
        <source>más de 7 valores</source>
        <translation>plus de 7 valeurs</translation>
    </message>
</context>
<context>
    <name>LecturaFiltros</name>
    <message>
        <source>más de 4 subgrupos en el grupo %1</source>
        <translation>plus de 4 sous-groupes dans le groupe %1</translation>
    </message>
</context>
<context>
    <name>LecturaPlantilla</name>
    <message>
        <source>Modelo de boleto «%1»: %2</source>
        <translation>Modèle de bulletin «%1»: %2</translation>
    </message>
    <message>
        <source>campo desconocido «%1»</source>
        <translation>champ inconnu «%1»</translation>
    </message>
    <message>
        <source>campo repetido «%1»</source>
        <translation>champ répété «%1»</translation>
    </message>
    <message>
        <source>el documento debe ser un objeto</source>
        <translation>le document doit être un objet</translation>
    </message>
    <message>
        <source>falta el campo «%1»</source>
        <translation>champ «%1» manquant</translation>
    </message>
    <message>
        <source>no es JSON válido (%1 en el byte %2)</source>
        <translation>ce n'est pas du JSON valide (%1 à l'octet %2)</translation>
    </message>
    <message>
        <source>no se puede leer (</source>
        <translation>lecture impossible (</translation>
    </message>
    <message>
        <source>ocupa más de 64 KiB</source>
        <translation>dépasse 64 KiB</translation>
    </message>
    <message>
        <source>«%1» debe ser un color #RRGGBB</source>
        <translation>«%1» doit être une couleur #RRGGBB</translation>
    </message>
    <message>
        <source>«%1» debe ser un número entero de %2 a %3</source>
        <translation>«%1» doit être un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>«%1» debe ser un objeto</source>
        <translation>«%1» doit être un objet</translation>
    </message>
    <message>
        <source>«%1» debe ser un texto de 1 a %2 caracteres, sin caracteres de control</source>
        <translation>«%1» doit être un texte de 1 à %2 caractères, sans caractères de contrôle</translation>
    </message>
    <message>
        <source>«%1» debe ser una lista de %2 a %3 elementos</source>
        <translation>«%1» doit être une liste de %2 à %3 éléments</translation>
    </message>
    <message>
        <source>«%1» debe tener «down» o «across», solo uno</source>
        <translation>«%1» doit avoir «down» ou «across», un seul des deux</translation>
    </message>
    <message>
        <source>«%1» se sale del boleto</source>
        <translation>«%1» dépasse du bulletin</translation>
    </message>
    <message>
        <source>«format» debe ser "%1"</source>
        <translation>«format» doit être "%1"</translation>
    </message>
</context>
<context>
    <name>LineasFichero</name>
    <message>
        <source>el fichero ha cambiado mientras se leía</source>
        <translation>le fichier a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>error al leer el fichero</source>
        <translation>erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>línea demasiado larga</source>
        <translation>ligne trop longue</translation>
    </message>
</context>
<context>
    <name>LogicaImprimir</name>
    <message>
        <source> Apuestas</source>
        <translation> grilles</translation>
    </message>
</context>
<context>
    <name>ModelosUsuario</name>
    <message>
        <source>Hay más de %1 modelos de boleto en «%2»; el resto no se lee.</source>
        <translation>Il y a plus de %1 modèles de bulletin dans «%2»; les autres ne sont pas lus.</translation>
    </message>
    <message>
        <source>el nombre debe ser de 1 a 32 letras, cifras, «-» o «_» y no el de un modelo incorporado (820, 830)</source>
        <translation>le nom doit compter de 1 à 32 lettres, chiffres, «-» ou «_» et ne pas être celui d'un modèle intégré (820, 830)</translation>
    </message>
    <message>
        <source>no hay ningún modelo de boleto llamado %1</source>
        <translation>aucun modèle de bulletin nommé %1</translation>
    </message>
</context>
<context>
    <name>PlantillaBoleto</name>
    <message>
        <source>La apuesta %1 tiene el número %2 y el modelo de boleto %3 no tiene casilla para él.</source>
        <translation>La grille %1 contient le numéro %2 et le modèle de bulletin %3 n'a pas de case pour lui.</translation>
    </message>
    <message>
        <source>La apuesta %1 tiene la estrella %2 y el modelo de boleto %3 no tiene casilla para ella.</source>
        <translation>La grille %1 contient l'étoile %2 et le modèle de bulletin %3 n'a pas de case pour elle.</translation>
    </message>
</context>
<context>
    <name>RegistroErroresXML</name>
    <message>
        <source>%1 fuera del intervalo %2..%3</source>
        <translation>%1 hors de l'intervalle %2..%3</translation>
    </message>
    <message>
        <source>'%1' no es un número entero</source>
        <translation>'%1' n'est pas un nombre entier</translation>
    </message>
    <message>
        <source>falta el atributo '%1' en &lt;%2&gt;</source>
        <translation>attribut '%1' manquant dans &lt;%2&gt;</translation>
    </message>
    <message>
        <source>más de 7 valores en '%1'</source>
        <translation>plus de 7 valeurs dans '%1'</translation>
    </message>
</context>
<context>
    <name>SeccionesFiltrosInforme</name>
    <message>
        <source>Aciertos en algún Subgrupo: </source>
        <translation>Bons numéros dans un sous-groupe: </translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GROUPE </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Números en Subgrupo </source>
        <translation>Numéros du sous-groupe </translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>TrabajoImpresion</name>
    <message>
        <source>Apuestas por Boleto: </source>
        <translation>Grilles/bulletin...: </translation>
    </message>
    <message>
        <source>Calibración: </source>
        <translation>Calibrage: </translation>
    </message>
    <message>
        <source>Combinación ...... : </source>
        <translation>Combinaison ...... : </translation>
    </message>
    <message>
        <source>Las reglas miden 10 cm desde el origen de la impresora: lo que falte o sobre hasta el borde del papel es su desplazamiento.</source>
        <translation>Les règles mesurent 10 cm depuis l'origine de l'imprimante : ce qui manque ou dépasse jusqu'au bord du papier est son décalage.</translation>
    </message>
    <message>
        <source>Margen izquierdo: </source>
        <translation>Marge gauche: </translation>
    </message>
    <message>
        <source>Margen superior: </source>
        <translation>Marge supérieure: </translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Nom combinaison .. : </translation>
    </message>
    <message>
        <source>Nº de Apuestas ... : </source>
        <translation>Nb de grilles .... : </translation>
    </message>
    <message>
        <source>Nº de Boletos .... : </source>
        <translation>Nb de bulletins .. : </translation>
    </message>
    <message>
        <source>Precio ........... : </source>
        <translation>Prix ............. : </translation>
    </message>
    <message>
        <source>Programa : </source>
        <translation>Programme : </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>RÉSUMÉ</translation>
    </message>
    <message>
        <source>Tipo de Boleto ... : </source>
        <translation>Type de bulletin . : </translation>
    </message>
</context>
<context>
    <name>ValidacionDistancias</name>
    <message>
        <source>(números 1 y 2)</source>
        <translation>(numéros 1 et 2)</translation>
    </message>
    <message>
        <source>(números 2 y 3)</source>
        <translation>(numéros 2 et 3)</translation>
    </message>
    <message>
        <source>(números 3 y 4)</source>
        <translation>(numéros 3 et 4)</translation>
    </message>
    <message>
        <source>(números 4 y 5)</source>
        <translation>(numéros 4 et 5)</translation>
    </message>
    <message>
        <source>(números del 1 al 5)</source>
        <translation>(numéros 1 à 5)</translation>
    </message>
</context>
<context>
    <name>VistaPreviaBoleto</name>
    <message>
        <source>Boleto %1 (%2 de %3)</source>
        <translation>Bulletin %1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>Ningún boleto que imprimir</source>
        <translation>Aucun bulletin à imprimer</translation>
    </message>
</context>
<context>
    <name>frmAciertos</name>
    <message>
        <source>ACIERTOS</source>
        <translation>BONS NUMÉROS</translation>
    </message>
    <message>
        <source>Inicializa todos los aciertos</source>
        <translation>Réinitialise tous les bons numéros</translation>
    </message>
    <message>
        <source>Selecciona todos los aciertos</source>
        <translation>Sélectionne tous les bons numéros</translation>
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
    <name>frmFiltroALTOSBAJOS</name>
    <message>
        <source>01 al 24 : </source>
        <translation>01 à 24 : </translation>
    </message>
    <message>
        <source>25 al 50 : </source>
        <translation>25 à 50 : </translation>
    </message>
    <message>
        <source>BAJOS Y ALTOS</source>
        <translation>BAS ET HAUTS</translation>
    </message>
</context>
<context>
    <name>frmFiltroDECENAS</name>
    <message>
        <source>DECENAS</source>
        <translation>DIZAINES</translation>
    </message>
    <message>
        <source>del 01 al 09 : </source>
        <translation>de 01 à 09 : </translation>
    </message>
    <message>
        <source>del 10 al 19 : </source>
        <translation>de 10 à 19 : </translation>
    </message>
    <message>
        <source>del 20 al 29 : </source>
        <translation>de 20 à 29 : </translation>
    </message>
    <message>
        <source>del 30 al 39 : </source>
        <translation>de 30 à 39 : </translation>
    </message>
    <message>
        <source>del 40 al 50 : </source>
        <translation>de 40 à 50 : </translation>
    </message>
</context>
<context>
    <name>frmFiltroDISTANCIAS</name>
    <message>
        <source>DISTANCIAS</source>
        <translation>DISTANCES</translation>
    </message>
    <message>
        <source>Distancias Ordenadas :</source>
        <translation>Distances ordonnées :</translation>
    </message>
    <message>
        <source>General (números del 1 al 5) :         -</source>
        <translation>Général (numéros 1 à 5) :         -</translation>
    </message>
    <message>
        <source>Números 1 y 2 :         -</source>
        <translation>Numéros 1 et 2 :         -</translation>
    </message>
    <message>
        <source>Números 2 y 3 :         -</source>
        <translation>Numéros 2 et 3 :         -</translation>
    </message>
    <message>
        <source>Números 3 y 4 :         -</source>
        <translation>Numéros 3 et 4 :         -</translation>
    </message>
    <message>
        <source>Números 4 y 5 :         -</source>
        <translation>Numéros 4 et 5 :         -</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRUPOS</name>
    <message>
        <source>GRUPO </source>
        <translation>GROUPE </translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>GROUPES DE NUMÉROS</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRURELACIONADOS</name>
    <message>
        <source>ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS</source>
        <translation>BONS NUMÉROS DANS L'UN DES SOUS-GROUPES</translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GROUPE </translation>
    </message>
    <message>
        <source>GRUPOS RELACIONADOS</source>
        <translation>GROUPES LIÉS</translation>
    </message>
    <message>
        <source>SUBGRUPO </source>
        <translation>SOUS-GROUPE </translation>
    </message>
</context>
<context>
    <name>frmFiltroPARESIMPARES</name>
    <message>
        <source>Impares</source>
        <translation>Impairs</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>PAIRS ET IMPAIRS</translation>
    </message>
    <message>
        <source>Pares</source>
        <translation>Pairs</translation>
    </message>
</context>
<context>
    <name>frmFiltroPOSICIONES</name>
    <message>
        <source>BOLA </source>
        <translation>BOULE </translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSITIONS</translation>
    </message>
</context>
<context>
    <name>frmFiltroSEGUIDOS</name>
    <message>
        <source>SEGUIDOS</source>
        <translation>CONSÉCUTIFS</translation>
    </message>
</context>
<context>
    <name>frmFiltroSUMAS</name>
    <message>
        <source>SUMAS</source>
        <translation>SOMMES</translation>
    </message>
    <message>
        <source>Suma Máxima :</source>
        <translation>Somme maximale :</translation>
    </message>
    <message>
        <source>Suma Mínima :</source>
        <translation>Somme minimale :</translation>
    </message>
</context>
<context>
    <name>frmFiltroTERMINACIONES</name>
    <message>
        <source>Máximo valor permitido 45(09,19,29,39,49)</source>
        <translation>Valeur maximale autorisée 45(09,19,29,39,49)</translation>
    </message>
    <message>
        <source>Mínimo valor permitido 0(10,20,30,40,50)</source>
        <translation>Valeur minimale autorisée 0(10,20,30,40,50)</translation>
    </message>
    <message>
        <source>Suma de Terminaciones :          -</source>
        <translation>Somme des finales :          -</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>FINALES</translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Finissant par </translation>
    </message>
</context>
<context>
    <name>frmImprimir</name>
    <message>
        <source>no hay impresora elegida</source>
        <translation>aucune imprimante choisie</translation>
    </message>
</context>
</TS>
