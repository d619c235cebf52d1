Krastas.MG
