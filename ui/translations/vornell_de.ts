<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vornell::Aids</name>
    <message>
        <source>sight squares</source>
        <translation>Sichtquadrate</translation>
    </message>
    <message>
        <source>paused once</source>
        <translation>einmal angehalten</translation>
    </message>
    <message>
        <source>paused %1 times</source>
        <translation>%1-mal angehalten</translation>
    </message>
    <message>
        <source>speed %1 to %2</source>
        <translation>Tempo %1 bis %2</translation>
    </message>
    <message>
        <source>speed down to %1</source>
        <translation>Tempo bis hinab zu %1</translation>
    </message>
    <message>
        <source>speed up to %1</source>
        <translation>Tempo bis %1</translation>
    </message>
    <message>
        <source>Aids: %1</source>
        <translation>Hilfen: %1</translation>
    </message>
</context>
<context>
    <name>vornell::Debrief</name>
    <message>
        <source>Strip swept</source>
        <translation>Streifen abgesucht</translation>
    </message>
    <message>
        <source>How much of the strip&apos;s 1000 m came within someone&apos;s sight square. Orange on the map: gaps the line left; hatched: ground the run never reached.</source>
        <translation>Wie viel der 1000 m des Streifens in jemandes Sichtquadrat kam. Orange auf der Karte: Lücken, die die Linie ließ; schraffiert: Boden, den der Lauf nie erreichte.</translation>
    </message>
    <message>
        <source>Patches in the strip</source>
        <translation>Befallsstellen im Streifen</translation>
    </message>
    <message>
        <source>Patches lying in the strip the line set out to search, as on the results.</source>
        <translation>Befallsstellen in dem Streifen, den die Linie absuchen sollte, wie in den Ergebnissen.</translation>
    </message>
    <message>
        <source>Found in the strip</source>
        <translation>Im Streifen gefunden</translation>
    </message>
    <message>
        <source>Of those, the patches found and sprayed.</source>
        <translation>Davon die gefundenen und besprühten Befallsstellen.</translation>
    </message>
    <message>
        <source>Strip patches found</source>
        <translation>Streifenstellen gefunden</translation>
    </message>
    <message>
        <source>The share of the strip&apos;s patches that were found and sprayed, as on the results.</source>
        <translation>Der Anteil der Befallsstellen des Streifens, die gefunden und besprüht wurden, wie in den Ergebnissen.</translation>
    </message>
    <message>
        <source>Missed though seen</source>
        <translation>Gesehen, doch verfehlt</translation>
    </message>
    <message>
        <source>Strip patches that came into someone&apos;s sight but were never sprayed.</source>
        <translation>Befallsstellen des Streifens, die jemand in Sicht hatte, die aber nie besprüht wurden.</translation>
    </message>
    <message>
        <source>  of which Spray checked</source>
        <translation>  davon Sprühen angekreuzt</translation>
    </message>
    <message>
        <source>A Spray box was checked while it showed, but it was out of that one&apos;s reach or they (or the sprayer) were busy. The rest: Spray never checked.</source>
        <translation>Sprühen war angekreuzt, solange sie zu sehen war, doch sie lag außer Reichweite, oder man (bzw. der Sprüher) war beschäftigt. Sonst: Sprühen nie angekreuzt.</translation>
    </message>
    <message>
        <source>Missed never seen</source>
        <translation>Nie gesehen, verfehlt</translation>
    </message>
    <message>
        <source>Strip patches that never came into anyone&apos;s sight: they lay where the line left gaps.</source>
        <translation>Befallsstellen des Streifens, die niemand je in Sicht hatte: Sie lagen dort, wo die Linie Lücken ließ.</translation>
    </message>
    <message>
        <source>Found outside the strip</source>
        <translation>Außerhalb des Streifens gefunden</translation>
    </message>
    <message>
        <source>Patches sprayed beyond the strip&apos;s edges, where the line had drifted, as on the results.</source>
        <translation>Befallsstellen, die jenseits der Ränder des Streifens besprüht wurden, wohin die Linie abgedriftet war, wie in den Ergebnissen.</translation>
    </message>
    <message>
        <source>Found of those seen</source>
        <translation>Von den gesehenen gefunden</translation>
    </message>
    <message>
        <source>Of every patch that came into someone&apos;s sight, in the strip or not, the share that was sprayed.</source>
        <translation>Von allen Befallsstellen, die jemand in Sicht hatte, im Streifen oder nicht, der Anteil, der besprüht wurde.</translation>
    </message>
    <message>
        <source>Strip ground the line passed that never came within anyone&apos;s sight</source>
        <translation>Streifenboden, den die Linie passierte, der aber nie in jemandes Sicht kam</translation>
    </message>
    <message>
        <source>Strip ground the run never reached: it ended before</source>
        <translation>Streifenboden, den der Lauf nie erreichte: Er endete vorher</translation>
    </message>
    <message>
        <source>Ground that came within someone&apos;s sight square</source>
        <translation>Boden, der in jemandes Sichtquadrat kam</translation>
    </message>
    <message>
        <source>Edges of the search strip and of each lane</source>
        <translation>Ränder des Suchstreifens und jeder Bahn</translation>
    </message>
    <message>
        <source>Found and sprayed inside the strip</source>
        <translation>Im Streifen gefunden und besprüht</translation>
    </message>
    <message>
        <source>Found and sprayed outside the strip</source>
        <translation>Außerhalb des Streifens gefunden und besprüht</translation>
    </message>
    <message>
        <source>Missed though seen: in someone&apos;s sight, Spray never checked</source>
        <translation>Gesehen, doch verfehlt: in jemandes Sicht, Sprühen nie angekreuzt</translation>
    </message>
    <message>
        <source>Missed though seen: Spray checked, out of reach or busy</source>
        <translation>Gesehen, doch verfehlt: Sprühen angekreuzt, außer Reichweite oder beschäftigt</translation>
    </message>
    <message>
        <source>Missed never seen: never in anyone&apos;s sight (corners only: off the strip)</source>
        <translation>Nie gesehen, verfehlt: nie in jemandes Sicht (nur Ecken: außerhalb des Streifens)</translation>
    </message>
    <message>
        <source>Each vehicle&apos;s track in its colour</source>
        <translation>Die Spur jedes Fahrzeugs in seiner Farbe</translation>
    </message>
    <message>
        <source>Each searcher&apos;s track in its colour</source>
        <translation>Die Spur jedes Suchers in seiner Farbe</translation>
    </message>
    <message>
        <source>; the dedicated sprayer&apos;s dashed grey</source>
        <translation>; die des eigenen Sprühers grau gestrichelt</translation>
    </message>
    <message>
        <source>Where a vehicle stopped: looking out or treating</source>
        <translation>Wo ein Fahrzeug hielt: beim Ausschauen oder Behandeln</translation>
    </message>
    <message>
        <source>Where one stood still: looking out, treating or halted</source>
        <translation>Wo jemand stillstand: beim Ausschauen, Behandeln oder Halten</translation>
    </message>
    <message>
        <source>Debrief</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Field code</source>
        <translation>Feldcode</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>PDF-Bericht...</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>The run again, tick by tick, with this map beside it</source>
        <translation>Der Lauf noch einmal, Takt für Takt, mit dieser Karte daneben</translation>
    </message>
    <message>
        <source>Noticed, not sprayed</source>
        <translation>Bemerkt, nicht gesprüht</translation>
    </message>
    <message>
        <source>Strip patches someone noticed, so that they showed as dots, but that were never sprayed.</source>
        <translation>Befallsstellen im Streifen, die jemand bemerkte, sodass sie als Punkte erschienen, die aber nie gesprüht wurden.</translation>
    </message>
    <message>
        <source>In sight, not noticed</source>
        <translation>In Sicht, nicht bemerkt</translation>
    </message>
    <message>
        <source>Strip patches that lay in someone&apos;s sight square but were never noticed, so never showed: the field&apos;s chance of missing them.</source>
        <translation>Befallsstellen im Streifen, die in jemandes Sichtquadrat lagen, aber nie bemerkt wurden und darum nie erschienen: die Wahrscheinlichkeit des Feldes, sie zu übersehen.</translation>
    </message>
    <message>
        <source>Noticed, not sprayed: it showed, Spray never checked</source>
        <translation>Bemerkt, nicht gesprüht: sie erschien, Sprühen nie angekreuzt</translation>
    </message>
    <message>
        <source>Noticed, not sprayed: Spray checked, out of reach or busy</source>
        <translation>Bemerkt, nicht gesprüht: Sprühen angekreuzt, außer Reichweite oder beschäftigt</translation>
    </message>
    <message>
        <source>Missed never seen (corners only: off the strip); dotted: in sight, not noticed</source>
        <translation>Nie gesehen, verfehlt (nur Ecken: außerhalb des Streifens); gepunktet: in Sicht, nicht bemerkt</translation>
    </message>
</context>
<context>
    <name>vornell::Expl2</name>
    <message>
        <source>Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The simulation represents a section about 1 km long and 400 m wide  of clumpy vegetation.The complete square km would require very large computing capacity. Patches represented by clusters of black dots lie at the base of some of the clumps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are 3 elements.1 finding the patch.2 Marking the patch. 3 Spraying the patch. These may all be carried out by the same person or divided so that say 4 people search, 1 marks and 1 treats. A dedicated marker has not been simulated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following assumptions apply.1 All control will be of individual patches using hand sprayer. 2 Search will be carried out by marching in line abreast. 3 Field Officers will march at 1 m/s (3.6 km/h). 4 It will take 20 s to apray a patch using 20 ml of pesticide and 40 s for a searcher to reach a patch and get back in line. Officers left behind move more quickly to catch up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can choose:-1 The number in the team up to 6. 2 The spacing in the line abreast up to 50 m. 3 Whether the whole team waits while a patch is treated (or the dedicated sprayer arrives) or proceeds. In the latter case alignment may become difficult.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>During operation the searching officers may move off line. This must be corrected using left, right and ahead (L,R,A) controls. These may require a double click to activate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If searchers have become far out of line you may &quot;realign&quot;. This is assumed to take 2 min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and spray may be carried out by vehicle. A vehicle  is assumed to move at c 11 km/h. It is assumed that 2 searchers/sprayers will stand in the back. Patches are likely to be seen from further away than by a searcher on foot. A vehicle moves in a straight line. It takes 1 min for an officer to get to a patch treat it and return to the vehicle. The vehicle does not move in that time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repositing at the end of the search strip is assumed to take 2 min with vehicle search and 5 min with foot search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys of play: P or the space bar Pause/Resume; 1 to 6 Spray of searcher or vehicle 1 to 6, with Shift L, with Alt A, with Ctrl R, with Ctrl+Shift Stay; M Move, A Align, T Stay, S Show All; Return Next.</source>
        <translation>Tasten im Spiel: P oder die Leertaste Pause/Weiter; 1 bis 6 Spray von Sucher oder Fahrzeug 1 bis 6, mit Umschalt L, mit Alt A, mit Strg R, mit Strg+Umschalt Stay; M Move, A Align, T Stay, S Show All; Eingabe Next.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornell::FieldCode</name>
    <message>
        <source>A field code holds only letters and digits, not &quot;%1&quot;.</source>
        <translation>Ein Feldcode enthält nur Buchstaben und Ziffern, nicht „%1“.</translation>
    </message>
    <message>
        <source>A field code holds only letters and digits.</source>
        <translation>Ein Feldcode enthält nur Buchstaben und Ziffern.</translation>
    </message>
    <message>
        <source>No field code is typed.</source>
        <translation>Es ist kein Feldcode eingegeben.</translation>
    </message>
    <message>
        <source>A field code has 8 characters; this one has %1.</source>
        <translation>Ein Feldcode hat 8 Zeichen; dieser hat %1.</translation>
    </message>
    <message>
        <source>A field code starts with 0, 1, 2 or 3, not %1.</source>
        <translation>Ein Feldcode beginnt mit 0, 1, 2 oder 3, nicht mit %1.</translation>
    </message>
    <message>
        <source>The last character, the check, does not match the others: a character is mistyped.</source>
        <translation>Das letzte Zeichen, die Prüfziffer, passt nicht zu den anderen: Ein Zeichen ist vertippt.</translation>
    </message>
</context>
<context>
    <name>vornell::Figures</name>
    <message>
        <source>Area searched - ha</source>
        <translation>Abgesuchte Fläche - ha</translation>
    </message>
    <message>
        <source>Number of patches in searched area</source>
        <translation>Befallsstellen in der Suchfläche</translation>
    </message>
    <message>
        <source>Time taken - min</source>
        <translation>Benötigte Zeit - min</translation>
    </message>
    <message>
        <source>Patches found/sprayed</source>
        <translation>Befallsstellen gefunden/besprüht</translation>
    </message>
    <message>
        <source>Patches sprayed outside search strip</source>
        <translation>Außerhalb des Streifens besprüht</translation>
    </message>
    <message>
        <source>Patches in search area found/sprayed %</source>
        <translation>Suchfläche: gefunden/besprüht %</translation>
    </message>
    <message>
        <source>Time to search/spray 1 sq km - min</source>
        <translation>Zeit je km² (Suchen/Sprühen) - min</translation>
    </message>
    <message>
        <source>Time taken repositioning - min</source>
        <translation>Zeit für das Umsetzen - min</translation>
    </message>
    <message>
        <source>Total time - min</source>
        <translation>Gesamtzeit - min</translation>
    </message>
    <message>
        <source>Patch density - no/sq km</source>
        <translation>Befallsdichte - Anzahl/km²</translation>
    </message>
    <message>
        <source>Pesticide required - l</source>
        <translation>Benötigtes Pestizid - l</translation>
    </message>
    <message>
        <source>Strip swept</source>
        <translation>Streifen abgesucht</translation>
    </message>
    <message>
        <source>Missed though seen</source>
        <translation>Gesehen, doch verfehlt</translation>
    </message>
    <message>
        <source>Missed never seen</source>
        <translation>Nie gesehen, verfehlt</translation>
    </message>
</context>
<context>
    <name>vornell::FootScreen</name>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished">Alle zeigen</translation>
    </message>
    <message>
        <source>Search Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShowAll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Ended Click Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornell::KeptColumns</name>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Field code</source>
        <translation>Feldcode</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Dedicated sprayer</source>
        <translation>Eigener Sprüher</translation>
    </message>
    <message>
        <source>Sight - m</source>
        <translation>Sicht - m</translation>
    </message>
    <message>
        <source>Strip reached %</source>
        <translation>Streifen erreicht %</translation>
    </message>
    <message>
        <source>Strip swept %</source>
        <translation>Streifen abgesucht %</translation>
    </message>
    <message>
        <source>Missed though seen</source>
        <translation>Gesehen, doch verfehlt</translation>
    </message>
    <message>
        <source>Missed never seen</source>
        <translation>Nie gesehen, verfehlt</translation>
    </message>
    <message>
        <source>Typical crew found %</source>
        <translation>Typisches Team gefunden %</translation>
    </message>
    <message>
        <source>Perfect crew found %</source>
        <translation>Perfektes Team gefunden %</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>In sight, not noticed</source>
        <translation>In Sicht, nicht bemerkt</translation>
    </message>
</context>
<context>
    <name>vornell::NewRun</name>
    <message>
        <source>New run</source>
        <translation>Neuer Lauf</translation>
    </message>
    <message>
        <source>Start the next run from the title screen: on the same field (the same field code), or on a new field.</source>
        <translation>Den nächsten Lauf vom Titelbildschirm aus beginnen: auf demselben Feld (mit demselben Feldcode) oder auf einem neuen Feld.</translation>
    </message>
    <message>
        <source>Same field</source>
        <translation>Gleiches Feld</translation>
    </message>
    <message>
        <source>New field</source>
        <translation>Neues Feld</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>vornell::OperationScreen</name>
    <message>
        <source>Operate Dedicated sprayer-searchers move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate Dedicated sprayer Seachers halt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate - All spray - move when not spraying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate All spray Halt while spraying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle search and spray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sight squares</source>
        <translation>Sichtquadrate</translation>
    </message>
    <message>
        <source>Outlines each sight square: a patch shows only while it lies in one. The results note that it was used.</source>
        <translation>Umrandet jedes Sichtquadrat: Eine Befallsstelle ist nur zu sehen, solange sie in einem liegt. Die Ergebnisse vermerken, dass dies genutzt wurde.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stops the clock until Resume</source>
        <translation>Hält die Uhr an bis „Weiter“</translation>
    </message>
    <message>
        <source>The clock at half its own pace</source>
        <translation>Die Uhr mit halbem Tempo</translation>
    </message>
    <message>
        <source>The clock at its own pace</source>
        <translation>Die Uhr in ihrem eigenen Tempo</translation>
    </message>
    <message>
        <source>The clock %1 times as fast</source>
        <translation>Die Uhr %1-mal so schnell</translation>
    </message>
    <message>
        <source>Shift+</source>
        <translation>Umschalt+</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Alt+</source>
        <translation>Alt+</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>Geradeaus</translation>
    </message>
    <message>
        <source>Ctrl+</source>
        <translation>Strg+</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Ctrl+Shift+</source>
        <translation>Strg+Umschalt+</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Stehen bleiben</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>P or the space bar</source>
        <translation>P oder die Leertaste</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>vornell::Organisation</name>
    <message>
        <source>Dedicated sprayer, searchers move on</source>
        <translation>Eigener Sprüher, die Sucher gehen weiter</translation>
    </message>
    <message>
        <source>Dedicated sprayer, searchers halt</source>
        <translation>Eigener Sprüher, die Sucher halten an</translation>
    </message>
    <message>
        <source>All spray, the line moves on</source>
        <translation>Alle sprühen, die Linie geht weiter</translation>
    </message>
    <message>
        <source>All spray, the line halts</source>
        <translation>Alle sprühen, die Linie hält an</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Fahrzeuge</translation>
    </message>
    <message>
        <source>Four on foot, all spray, the line halts</source>
        <translation>Vier zu Fuß, alle sprühen, die Linie hält an</translation>
    </message>
    <message>
        <source>4, all spray, halt</source>
        <translation>4, alle sprühen, halten</translation>
    </message>
    <message>
        <source>Four on foot, all spray, the line moves on</source>
        <translation>Vier zu Fuß, alle sprühen, die Linie geht weiter</translation>
    </message>
    <message>
        <source>4, all spray, move on</source>
        <translation>4, alle sprühen, weiter</translation>
    </message>
    <message>
        <source>Four on foot, dedicated sprayer, searchers halt</source>
        <translation>Vier zu Fuß, eigener Sprüher, die Sucher halten an</translation>
    </message>
    <message>
        <source>4, sprayer, halt</source>
        <translation>4, Sprüher, halten</translation>
    </message>
    <message>
        <source>Four on foot, dedicated sprayer, searchers move on</source>
        <translation>Vier zu Fuß, eigener Sprüher, die Sucher gehen weiter</translation>
    </message>
    <message>
        <source>4, sprayer, move on</source>
        <translation>4, Sprüher, weiter</translation>
    </message>
    <message>
        <source>Five on foot, all spray, the line halts</source>
        <translation>Fünf zu Fuß, alle sprühen, die Linie hält an</translation>
    </message>
    <message>
        <source>5, all spray, halt</source>
        <translation>5, alle sprühen, halten</translation>
    </message>
    <message>
        <source>Five on foot, all spray, the line moves on</source>
        <translation>Fünf zu Fuß, alle sprühen, die Linie geht weiter</translation>
    </message>
    <message>
        <source>5, all spray, move on</source>
        <translation>5, alle sprühen, weiter</translation>
    </message>
    <message>
        <source>Five on foot, dedicated sprayer, searchers halt</source>
        <translation>Fünf zu Fuß, eigener Sprüher, die Sucher halten an</translation>
    </message>
    <message>
        <source>5, sprayer, halt</source>
        <translation>5, Sprüher, halten</translation>
    </message>
    <message>
        <source>Five on foot, dedicated sprayer, searchers move on</source>
        <translation>Fünf zu Fuß, eigener Sprüher, die Sucher gehen weiter</translation>
    </message>
    <message>
        <source>5, sprayer, move on</source>
        <translation>5, Sprüher, weiter</translation>
    </message>
    <message>
        <source>Six on foot, all spray, the line halts</source>
        <translation>Sechs zu Fuß, alle sprühen, die Linie hält an</translation>
    </message>
    <message>
        <source>6, all spray, halt</source>
        <translation>6, alle sprühen, halten</translation>
    </message>
    <message>
        <source>Six on foot, all spray, the line moves on</source>
        <translation>Sechs zu Fuß, alle sprühen, die Linie geht weiter</translation>
    </message>
    <message>
        <source>6, all spray, move on</source>
        <translation>6, alle sprühen, weiter</translation>
    </message>
    <message>
        <source>Six on foot, dedicated sprayer, searchers halt</source>
        <translation>Sechs zu Fuß, eigener Sprüher, die Sucher halten an</translation>
    </message>
    <message>
        <source>6, sprayer, halt</source>
        <translation>6, Sprüher, halten</translation>
    </message>
    <message>
        <source>Six on foot, dedicated sprayer, searchers move on</source>
        <translation>Sechs zu Fuß, eigener Sprüher, die Sucher gehen weiter</translation>
    </message>
    <message>
        <source>6, sprayer, move on</source>
        <translation>6, Sprüher, weiter</translation>
    </message>
    <message>
        <source>One vehicle</source>
        <translation>Ein Fahrzeug</translation>
    </message>
    <message>
        <source>1 vehicle</source>
        <translation>1 Fahrzeug</translation>
    </message>
    <message>
        <source>Two vehicles</source>
        <translation>Zwei Fahrzeuge</translation>
    </message>
    <message>
        <source>2 vehicles</source>
        <translation>2 Fahrzeuge</translation>
    </message>
    <message>
        <source>%1; no team chosen</source>
        <translation>%1; kein Team gewählt</translation>
    </message>
    <message>
        <source>%1; team of %2</source>
        <translation>%1; Team aus %2</translation>
    </message>
</context>
<context>
    <name>vornell::Planner</name>
    <message>
        <source>Detection</source>
        <translation type="unfinished">Erkennung</translation>
    </message>
</context>
<context>
    <name>vornell::Reference</name>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Typical crew</source>
        <translation>Typisches Team</translation>
    </message>
    <message>
        <source>Perfect crew</source>
        <translation>Perfektes Team</translation>
    </message>
    <message>
        <source>Strip ground nobody saw</source>
        <translation>Streifenboden, den niemand sah</translation>
    </message>
    <message>
        <source>Strip ground the run never reached</source>
        <translation>Streifenboden, den der Lauf nie erreichte</translation>
    </message>
    <message>
        <source>Ground within someone&apos;s sight</source>
        <translation>Boden in jemandes Sicht</translation>
    </message>
    <message>
        <source>Edges of the strip and its lanes</source>
        <translation>Ränder des Streifens und seiner Bahnen</translation>
    </message>
    <message>
        <source>Each member&apos;s track in its colour</source>
        <translation>Die Spur jedes Mitglieds in seiner Farbe</translation>
    </message>
    <message>
        <source>Where one stood still</source>
        <translation>Wo jemand stillstand</translation>
    </message>
    <message>
        <source>Found inside the strip</source>
        <translation>Im Streifen gefunden</translation>
    </message>
    <message>
        <source>Found outside the strip</source>
        <translation>Außerhalb des Streifens gefunden</translation>
    </message>
    <message>
        <source>Missed though seen, Spray never checked</source>
        <translation>Gesehen, doch verfehlt, Sprühen nie angekreuzt</translation>
    </message>
    <message>
        <source>Missed though seen, Spray checked</source>
        <translation>Gesehen, doch verfehlt, Sprühen angekreuzt</translation>
    </message>
    <message>
        <source>Missed never seen</source>
        <translation>Nie gesehen, verfehlt</translation>
    </message>
    <message>
        <source>Reference crews</source>
        <translation>Vergleichsteams</translation>
    </message>
    <message>
        <source>Your run beside the reference crews&apos;</source>
        <translation>Ihr Lauf neben denen der Vergleichsteams</translation>
    </message>
    <message>
        <source>Field code</source>
        <translation>Feldcode</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht eingestellt</translation>
    </message>
    <message>
        <source>%1; sight %2</source>
        <translation>%1; Sicht %2</translation>
    </message>
    <message>
        <source>Both crews play your field with your organisation, team and sight, to the end of your run (or of the strip, if that comes later), acting only through the controls you have and seeing only what you saw. The typical crew is a crew that is paying attention, not an expert. The perfect crew is a greedy attentive crew under the screens&apos; rules, not a proven best.</source>
        <translation>Beide Teams spielen Ihr Feld mit Ihrer Organisation, Ihrem Team und Ihrer Sicht bis zum Ende Ihres Laufs (oder des Streifens, falls das später kommt). Sie handeln nur über die Bedienelemente, die Sie haben, und sehen nur, was Sie sahen. Das typische Team ist ein aufmerksames Team, kein Fachteam. Das perfekte Team ist ein gieriges, aufmerksames Team nach den Regeln der Bildschirme, kein erwiesenes Optimum.</translation>
    </message>
    <message>
        <source>You</source>
        <comment>the table&apos;s narrow column</comment>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Typical crew</source>
        <comment>the table&apos;s narrow column</comment>
        <translation>Typisch</translation>
    </message>
    <message>
        <source>Perfect crew</source>
        <comment>the table&apos;s narrow column</comment>
        <translation>Perfekt</translation>
    </message>
</context>
<context>
    <name>vornell::Report</name>
    <message>
        <source>Vornell search record, field %1, run %2</source>
        <translation>Vornell-Suchprotokoll, Feld %1, Lauf %2</translation>
    </message>
    <message>
        <source>the PDF writer could not start the page</source>
        <translation>der PDF-Schreiber konnte die Seite nicht beginnen</translation>
    </message>
    <message>
        <source>Vornell search record</source>
        <translation>Vornell-Suchprotokoll</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>%1, finished %2</source>
        <translation>%1, beendet am %2</translation>
    </message>
    <message>
        <source>Report made</source>
        <translation>Bericht erstellt</translation>
    </message>
    <message>
        <source>Field code</source>
        <translation>Feldcode</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Sight</source>
        <translation>Sicht</translation>
    </message>
    <message>
        <source>Aids used</source>
        <translation>Genutzte Hilfen</translation>
    </message>
    <message>
        <source>Strip reached %</source>
        <translation>Streifen erreicht %</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Dieser Lauf</translation>
    </message>
    <message>
        <source>Typical crew</source>
        <translation>Typisches Team</translation>
    </message>
    <message>
        <source>Perfect crew</source>
        <translation>Perfektes Team</translation>
    </message>
    <message>
        <source>not compared</source>
        <translation>nicht verglichen</translation>
    </message>
    <message>
        <source>Debrief</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>the PDF writer could not finish the page</source>
        <translation>der PDF-Schreiber konnte die Seite nicht abschließen</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
</context>
<context>
    <name>vornell::Result5</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Area searched - ha</source>
        <translation>Abgesuchte Fläche - ha</translation>
    </message>
    <message>
        <source>Number of patches in searched area</source>
        <translation>Befallsstellen in der Suchfläche</translation>
    </message>
    <message>
        <source>Time taken - min</source>
        <translation>Benötigte Zeit - min</translation>
    </message>
    <message>
        <source>Patches found/sprayed</source>
        <translation>Befallsstellen gefunden/besprüht</translation>
    </message>
    <message>
        <source>Patches sprayed outside search strip</source>
        <translation>Außerhalb des Streifens besprüht</translation>
    </message>
    <message>
        <source>Patches in search area found/sprayed %</source>
        <translation>Suchfläche: gefunden/besprüht %</translation>
    </message>
    <message>
        <source>  Time to search/spray 1 sq km - min</source>
        <translation>Zeit je km² (Suchen/Sprühen) - min</translation>
    </message>
    <message>
        <source>Time taken  repositioning  -  min</source>
        <translation>Zeit für das Umsetzen - min</translation>
    </message>
    <message>
        <source>Total time - min</source>
        <translation>Gesamtzeit - min</translation>
    </message>
    <message>
        <source>     Patch density   - no/sq km</source>
        <translation>Befallsdichte - Anzahl/km²</translation>
    </message>
    <message>
        <source>Pesticide required - l</source>
        <translation>Benötigtes Pestizid - l</translation>
    </message>
    <message>
        <source>Field code</source>
        <translation>Feldcode</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Debrief</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>New run</source>
        <translation>Neuer Lauf</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>PDF-Bericht...</translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation>Als CSV...</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Save run...</source>
        <translation>Lauf sichern...</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Your run beside two reference crews on the same field</source>
        <translation>Ihr Lauf neben zwei Vergleichsteams auf demselben Feld</translation>
    </message>
</context>
<context>
    <name>vornell::RunRecord</name>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht eingestellt</translation>
    </message>
    <message>
        <source>%1; sight %2</source>
        <translation>%1; Sicht %2</translation>
    </message>
</context>
<context>
    <name>vornell::RunsModel</name>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>The run&apos;s number in this session</source>
        <translation>Die Nummer des Laufs in dieser Sitzung</translation>
    </message>
    <message>
        <source>Field
code</source>
        <translation>Feld-
code</translation>
    </message>
    <message>
        <source>The field code the run played</source>
        <translation>Der Feldcode, den der Lauf spielte</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>How the search was organised</source>
        <translation>Wie die Suche organisiert war</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Persons on foot, or vehicles</source>
        <translation>Personen zu Fuß oder Fahrzeuge</translation>
    </message>
    <message>
        <source>Sight
m</source>
        <translation>Sicht
m</translation>
    </message>
    <message>
        <source>Sight distance - m</source>
        <translation>Sichtweite - m</translation>
    </message>
    <message>
        <source>Strip
reached %</source>
        <translation>Streifen
erreicht %</translation>
    </message>
    <message>
        <source>Strip reached %: how far along the strip the run came; below 100 it ended short, and its time per sq km and total time are too low</source>
        <translation>Streifen erreicht %: wie weit der Lauf den Streifen entlang kam; unter 100 endete er vorzeitig, und seine Zeit je km² und seine Gesamtzeit sind zu niedrig</translation>
    </message>
    <message>
        <source>Area
ha</source>
        <translation>Fläche
ha</translation>
    </message>
    <message>
        <source>Area searched - ha</source>
        <translation>Abgesuchte Fläche - ha</translation>
    </message>
    <message>
        <source>Patches</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Number of patches in searched area</source>
        <translation>Befallsstellen in der Suchfläche</translation>
    </message>
    <message>
        <source>Time
min</source>
        <translation>Zeit
min</translation>
    </message>
    <message>
        <source>Time taken - min</source>
        <translation>Benötigte Zeit - min</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Patches found/sprayed</source>
        <translation>Befallsstellen gefunden/besprüht</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Außerhalb</translation>
    </message>
    <message>
        <source>Patches sprayed outside search strip</source>
        <translation>Außerhalb des Streifens besprüht</translation>
    </message>
    <message>
        <source>Found
%</source>
        <translation>Gefunden
%</translation>
    </message>
    <message>
        <source>Patches in search area found/sprayed %</source>
        <translation>Suchfläche: gefunden/besprüht %</translation>
    </message>
    <message>
        <source>Min per
km²</source>
        <translation>Min je
km²</translation>
    </message>
    <message>
        <source>Time to search/spray 1 sq km - min</source>
        <translation>Zeit je km² (Suchen/Sprühen) - min</translation>
    </message>
    <message>
        <source>Repos.
min</source>
        <translation>Umsetzen
min</translation>
    </message>
    <message>
        <source>Time taken repositioning - min</source>
        <translation>Zeit für das Umsetzen - min</translation>
    </message>
    <message>
        <source>Total
min</source>
        <translation>Gesamt
min</translation>
    </message>
    <message>
        <source>Total time - min</source>
        <translation>Gesamtzeit - min</translation>
    </message>
    <message>
        <source>Density
per km²</source>
        <translation>Dichte
je km²</translation>
    </message>
    <message>
        <source>Patch density - no/sq km</source>
        <translation>Befallsdichte - Anzahl/km²</translation>
    </message>
    <message>
        <source>Pesticide
l</source>
        <translation>Pestizid
l</translation>
    </message>
    <message>
        <source>Pesticide required - l</source>
        <translation>Benötigtes Pestizid - l</translation>
    </message>
    <message>
        <source>Strip
swept</source>
        <translation>Streifen
abgesucht</translation>
    </message>
    <message>
        <source>Debrief: share of the strip swept</source>
        <translation>Auswertung: abgesuchter Anteil des Streifens</translation>
    </message>
    <message>
        <source>Missed
seen</source>
        <translation>Verfehlt
gesehen</translation>
    </message>
    <message>
        <source>Debrief: strip patches missed though seen</source>
        <translation>Auswertung: Befallsstellen des Streifens, gesehen, doch verfehlt</translation>
    </message>
    <message>
        <source>Missed
unseen</source>
        <translation>Verfehlt
ungesehen</translation>
    </message>
    <message>
        <source>Debrief: strip patches missed never seen</source>
        <translation>Auswertung: Befallsstellen des Streifens, nie gesehen, verfehlt</translation>
    </message>
    <message>
        <source>Typical
crew %</source>
        <translation>Typisches
Team %</translation>
    </message>
    <message>
        <source>The typical reference crew&apos;s share of the strip&apos;s patches found</source>
        <translation>Der Anteil der Befallsstellen des Streifens, den das typische Vergleichsteam fand</translation>
    </message>
    <message>
        <source>Perfect
crew %</source>
        <translation>Perfektes
Team %</translation>
    </message>
    <message>
        <source>The perfect reference crew&apos;s share of the strip&apos;s patches found</source>
        <translation>Der Anteil der Befallsstellen des Streifens, den das perfekte Vergleichsteam fand</translation>
    </message>
    <message>
        <source>Tried again
from</source>
        <translation>Erneut versucht
ab</translation>
    </message>
    <message>
        <source>A run tried again from a moment of an earlier one: when, and which</source>
        <translation>Ein Lauf, erneut versucht ab einem Moment eines früheren: wann und welcher</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Run %1 ended at %2 % of the strip: its time per sq km and total time are too low</source>
        <translation>Lauf %1 endete bei %2 % des Streifens: Seine Zeit je km² und seine Gesamtzeit sind zu niedrig</translation>
    </message>
</context>
<context>
    <name>vornell::RunsWindow</name>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Runs this session</source>
        <translation>Läufe dieser Sitzung</translation>
    </message>
    <message>
        <source>Adds the kept runs selected (every one when none is selected) to a CSV file of your choosing</source>
        <translation>Fügt die ausgewählten aufbewahrten Läufe (alle, wenn keiner ausgewählt ist) einer CSV-Datei Ihrer Wahl hinzu</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Replays the run selected above (the last run of this session when none is selected)</source>
        <translation>Spielt den oben ausgewählten Lauf erneut ab (den letzten Lauf dieser Sitzung, wenn keiner ausgewählt ist)</translation>
    </message>
    <message>
        <source>Open run...</source>
        <translation>Lauf öffnen...</translation>
    </message>
    <message>
        <source>Replays a run saved with Save run...</source>
        <translation>Spielt einen mit „Lauf sichern...“ gespeicherten Lauf erneut ab</translation>
    </message>
    <message>
        <source>Saved to
a file</source>
        <translation>In Datei
gespeichert</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no, only kept here</source>
        <translation>nein, nur hier aufbewahrt</translation>
    </message>
    <message>
        <source>Every run kept on this computer, earlier days&apos; too: %1</source>
        <translation>Alle auf diesem Computer aufbewahrten Läufe, auch von früheren Tagen: %1</translation>
    </message>
    <message>
        <source>; %1 never saved to a file of your choosing (Export... saves them)</source>
        <translation>; %1 nie in eine Datei Ihrer Wahl gespeichert (Exportieren... speichert sie)</translation>
    </message>
    <message>
        <source>The kept runs could not be read: %1</source>
        <translation>Die aufbewahrten Läufe konnten nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>vornell::SaveProblem</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>another Vornell holds its lock</source>
        <translation>ein anderes Vornell hält ihre Sperre</translation>
    </message>
    <message>
        <source>it does not start with the runs&apos; header</source>
        <translation>sie beginnt nicht mit der Kopfzeile der Läufe</translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation>es wurde keine Datei genannt</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the file took only part of the text</source>
        <translation>die Datei nahm nur einen Teil des Textes auf</translation>
    </message>
</context>
<context>
    <name>vornell::Select3</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle - click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foot - click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of vehicles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max distance patch visible - m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing between searchers or vehicles twice the max distance from which a patch can be seen. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number in team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for dedicated sprayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of searchers.If no dedicated sprayer searchers also treat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All searchers may halt while a patch is being sprayed or they may continue searching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searchers halt - Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searchers continue - Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of searchers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the slider&apos;s thumb to set the sight</source>
        <translation>Ziehen Sie den Regler, um die Sicht einzustellen</translation>
    </message>
    <message>
        <source>Sight: %1 m</source>
        <translation>Sicht: %1 m</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation type="unfinished">Erkennung</translation>
    </message>
    <message>
        <source>Sure (the rules)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: easy targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: hard targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sure: a patch shows the moment it lies in a sight square, as the rules have it. Field: it shows once noticed, by a chance that falls with distance, as field trials find such targets.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornell::Session</name>
    <message>
        <source>Could not save %1: %2.

Nothing in that file has changed. The runs of this session are kept: save again, to another file or folder if need be.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.

An dieser Datei hat sich nichts geändert. Die Läufe dieser Sitzung sind aufbewahrt: Speichern Sie erneut, nötigenfalls in eine andere Datei oder einen anderen Ordner.</translation>
    </message>
    <message>
        <source>No replay</source>
        <translation>Keine Wiedergabe</translation>
    </message>
    <message>
        <source>The run cannot be replayed: %1.</source>
        <translation>Der Lauf kann nicht wiedergegeben werden: %1.</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>Lauf %1</translation>
    </message>
    <message>
        <source>No script is kept for that run: it was kept by an earlier Vornell, which kept none.</source>
        <translation>Für diesen Lauf ist kein Skript aufbewahrt: Ein früheres Vornell hat ihn aufbewahrt, und es bewahrte keine auf.</translation>
    </message>
    <message>
        <source>The script kept for that run cannot be read: %1.</source>
        <translation>Das für diesen Lauf aufbewahrte Skript kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>kept run %1 of %2</source>
        <translation>aufbewahrter Lauf %1 von %2</translation>
    </message>
    <message>
        <source>Open run</source>
        <translation>Lauf öffnen</translation>
    </message>
    <message>
        <source>Vornell runs (*.json);;All files (*)</source>
        <translation>Vornell-Läufe (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Not opened</source>
        <translation>Nicht geöffnet</translation>
    </message>
    <message>
        <source>Run %1: %2</source>
        <translation>Lauf %1: %2</translation>
    </message>
    <message>
        <source>Run %1 could not be kept on this computer (%2): save it to a file.</source>
        <translation>Lauf %1 konnte auf diesem Computer nicht aufbewahrt werden (%2): Speichern Sie ihn in eine Datei.</translation>
    </message>
    <message>
        <source>Trainee&apos;s name</source>
        <translation>Name des Teilnehmers</translation>
    </message>
    <message>
        <source>Name for the record (may be left empty):</source>
        <translation>Name für das Protokoll (darf leer bleiben):</translation>
    </message>
    <message>
        <source>Save CSV (rows are added to an existing file)</source>
        <translation>CSV speichern (Zeilen werden einer vorhandenen Datei angefügt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Save run</source>
        <translation>Lauf sichern</translation>
    </message>
    <message>
        <source>Vornell runs (*.json)</source>
        <translation>Vornell-Läufe (*.json)</translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <translation>Nicht gespeichert: %1: %2.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Saved %1 &lt;a href=&quot;%2&quot;&gt;Open folder&lt;/a&gt;</source>
        <translation>Gespeichert: %1 &lt;a href=&quot;%2&quot;&gt;Ordner öffnen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nichts hinzugefügt</translation>
    </message>
    <message>
        <source>%1 already holds every run of this session; nothing was added.</source>
        <translation>%1 enthält schon alle Läufe dieser Sitzung; es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>it holds runs saved by an earlier Vornell, whose columns differ, so no rows were added to it: save this session&apos;s runs to a new file</source>
        <translation>sie enthält Läufe, die ein früheres Vornell mit anderen Spalten gespeichert hat, daher wurden ihr keine Zeilen angefügt: Speichern Sie die Läufe dieser Sitzung in eine neue Datei</translation>
    </message>
    <message>
        <source>it is not a file of Vornell runs (its first line is not their header), so no rows were added to it</source>
        <translation>sie ist keine Datei mit Vornell-Läufen (ihre erste Zeile ist nicht deren Kopfzeile), daher wurden ihr keine Zeilen angefügt</translation>
    </message>
</context>
<context>
    <name>vornell::ShortRun</name>
    <message>
        <source>Run ended at %1 % of the strip, so “Time to search/spray 1 sq km” and “Total time” are too low: they set the whole strip&apos;s area against the time of the part searched.</source>
        <translation>Der Lauf endete bei %1 % des Streifens, daher sind „Zeit je km² (Suchen/Sprühen)“ und „Gesamtzeit“ zu niedrig: Sie setzen die Fläche des ganzen Streifens ins Verhältnis zur Zeit des abgesuchten Teils.</translation>
    </message>
    <message>
        <source> Estimate, had the rest gone at the same pace: %1 min to search/spray 1 sq km.</source>
        <translation> Schätzung, wäre der Rest im selben Tempo verlaufen: %1 min je km².</translation>
    </message>
</context>
<context>
    <name>vornell::SprayerDisplays</name>
    <message>
        <source>Sprayer moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprayer spraying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spray</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornell::StudyCharts</name>
    <message>
        <source>Share found by the line&apos;s spacing: expected in the field (%1, sweep width W = %2 x sight) against in this simulation (%3 crew)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornell::StudyChoices</name>
    <message>
        <source>Detection</source>
        <translation type="unfinished">Erkennung</translation>
    </message>
    <message>
        <source>Sure (the rules)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a detection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornell::Title1</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After clicking &quot;Next&quot; please wait while the computer generates the problem. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field code</source>
        <translation>Feldcode</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>Open run...</source>
        <translation>Lauf öffnen...</translation>
    </message>
    <message>
        <source>Replays a run saved with Save run...</source>
        <translation>Spielt einen mit „Lauf sichern...“ gespeicherten Lauf erneut ab</translation>
    </message>
</context>
<context>
    <name>vornell::Vehicle4</name>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShowAll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Ending - Prepare click Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spray</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornell::keys</name>
    <message>
        <source>%1: key %2</source>
        <translation>%1: Taste %2</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
</context>
<context>
    <name>vornell::operate4AllSpHalt</name>
    <message>
        <source>Spray Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vornell::operate4DedHalt</name>
    <message>
        <source>Stay</source>
        <translation type="unfinished">Stehen bleiben</translation>
    </message>
</context>
<context>
    <name>vornell::operate4DedSch</name>
    <message>
        <source>Stay</source>
        <translation type="unfinished">Stehen bleiben</translation>
    </message>
</context>
</TS>
