Tortai.MG
