import 'question.libsonnet'
